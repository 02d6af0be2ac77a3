#pragma once
// What the project's pictures share on cairo: text drawn alike on every machine, and a surface
// written to a PNG file that is taken back again when it could not be written whole.

#include <cairo.h>

#include <filesystem>

#include "engine/core/Result.hpp"

namespace outpost::plot {

// Grey antialiasing without hinting, so that text gives the same pixels whatever the
// machine's font settings.
void fixFontOptions(cairo_t* cr);

// Writes the picture; a failure says why in the system's words or cairo's.
engine::Result<> savePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace outpost::plot
