/*
 * Builds the checkpoint text and names the world's share of it for writing and reading alike. The
 * put overloads append to body_, each value bringing its own leading space, and text wraps the
 * result in header and checksum without changing body_. worldFields serves both archives, so the
 * order of its calls is the order of the lines, and changing it changes the format.
 */
#include "lab/tuning/CheckpointWriter.hpp"

#include <charconv>

#include "engine/scene/World.hpp"
#include "lab/flight/PID.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"
#include "lab/tuning/twiddleSettings.hpp"

namespace outpost::lab::tuning {

namespace {

// The shortest double needs far fewer than 64 characters. The "?" would be refused by the reader's
// number.
template <class T>
std::string numberText(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// Both archives name the world's part in one place: the writer reads every value, the reader
// sets it, and what only a setter reaches goes through a copy set back afterwards.
template <class Archive>
void worldFields(Archive& a, engine::World& world) {
    // A reference, so the reader sets the clock's fields directly. The backlog and the generator's
    // state are copies: when writing, setting them back changes nothing, and when a read has
    // already failed they put back what the world held.
    engine::Time& t = world.time();
    double backlog = world.fixedAccumulator();
    std::array<std::uint32_t, 4> random = world.random().state();
    a("clock", t.frameCount, t.time, t.unscaledTime, t.fixedTime, t.deltaTime, t.unscaledDeltaTime, t.timeScale,
      t.fixedDeltaTime, backlog);
    a("random", random);
    world.setFixedAccumulator(backlog);
    world.random().setState(random);
    a("counters", OptimizationBehaviour::idNr.in(world), flight::PID::id.in(world));
    a("genetic_lifetime", GeneticSettings::timelimit.in(world), GeneticSettings::maxTime.in(world));
    a("twiddle_lifetime", twiddleSettings::timelimit.in(world), twiddleSettings::maxTime.in(world),
      twiddleSettings::step.in(world));
}

}  // namespace

std::uint64_t CheckpointWriter::checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast a char above 127 could be negative and flip the upper bits too. The
        // product wraps modulo 2 to the 64th, as the hash intends.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void CheckpointWriter::world(engine::World& world) { worldFields(*this, world); }

// Defined here because worldFields is local to these definitions.
void CheckpointReader::world(engine::World& world) { worldFields(*this, world); }

std::string CheckpointWriter::text() const {
    std::string text = std::string(kFormat) + " " + std::to_string(kVersion) + "\n" + body_;
    char hex[17];
    const auto [end, ec] = std::to_chars(hex, hex + 16, checksum(text), 16);
    // Leading zeros keep the hash at 16 digits, since parse accepts only a last line of exactly 20
    // characters.
    return text + "end " + std::string(16 - static_cast<std::size_t>(end - hex), '0') + std::string(hex, end) + "\n";
}

void CheckpointWriter::put(int value) { body_ += " " + numberText(value); }
void CheckpointWriter::put(long value) { body_ += " " + numberText(value); }
void CheckpointWriter::put(unsigned long value) { body_ += " " + numberText(value); }
void CheckpointWriter::put(std::uint32_t value) { body_ += " " + numberText(value); }
void CheckpointWriter::put(bool value) { body_ += value ? " 1" : " 0"; }
void CheckpointWriter::put(float value) { body_ += " " + numberText(value); }
void CheckpointWriter::put(double value) { body_ += " " + numberText(value); }

void CheckpointWriter::put(const std::string& value) {
    body_ += ' ';
    if (value.empty()) body_ += '%';
    for (const char c : value) {
        // These would otherwise split a token or a line, or pass for an escape: "a b" becomes
        // "a%20b".
        if (c == '%' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            constexpr char kHex[] = "0123456789ABCDEF";
            body_ += '%';
            body_ += kHex[static_cast<unsigned char>(c) >> 4];
            body_ += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            body_ += c;
        }
    }
}

void CheckpointWriter::put(const std::vector<float>& values) {
    // The length goes first so the reader knows where the list stops: 0.5 and 2 are written " 2
    // 0.5 2".
    put(values.size());
    for (const float v : values)
        put(v);
}

void CheckpointWriter::put(engine::Vec3 value) {
    put(value.x);
    put(value.y);
    put(value.z);
}

}  // namespace outpost::lab::tuning
