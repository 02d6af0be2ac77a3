/*
 * Fixes cairo's text rendering options and writes surfaces to PNG files through a stdio stream.
 * cairo passes the encoded bytes to writeChunk piece by piece, and a PngSink carries the stream in
 * and the system's error out, because a cairo status alone cannot say why a write failed.
 */
#include "plot/CairoPng.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace outpost::plot {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

struct PngSink {
    std::FILE* file = nullptr;
    int error = 0;
};

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto& sink = *static_cast<PngSink*>(closure);
    if (std::fwrite(data, 1, length, sink.file) == length) return CAIRO_STATUS_SUCCESS;
    // Kept now, because later calls may change errno before savePng builds its message.
    sink.error = errno;
    return CAIRO_STATUS_WRITE_ERROR;
}

std::string systemReason(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

void fixFontOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    // The context has its own copy of the options, so this one is released here.
    cairo_font_options_destroy(options);
}

engine::Result<> savePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    File out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) return engine::fail(systemReason(errno));
    PngSink sink{out.get()};
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeChunk, &sink);
    // Data still buffered can fail to reach the disc only now.
    const bool closed = std::fclose(out.release()) == 0;
    // Read straight after closing, before another call can overwrite it. It is used only if the
    // closing failed.
    const int closeError = errno;
    engine::Result<> saved;
    if (status != CAIRO_STATUS_SUCCESS)
        saved = engine::fail(sink.error != 0 ? systemReason(sink.error) : cairo_status_to_string(status));
    else if (!closed)
        saved = engine::fail(systemReason(closeError));
    // Only a file of ours is taken back: a device or pipe written to stays as it was.
    std::error_code ignored;
    // The stream is already closed here, and the error-code overloads keep a failed clean-up from
    // replacing the reason in saved.
    if (!saved && std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    return saved;
}

}  // namespace outpost::plot
