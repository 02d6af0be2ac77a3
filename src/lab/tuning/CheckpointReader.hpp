#pragma once
// Reads a tuning run's checkpoint back, line by line in the order CheckpointWriter wrote it (its
// header says the form). Parsing checks the format, its version and the checksum first, so a
// checkpoint of another version or a damaged one is refused before anything is read from it;
// after that, a line that is not what its reader expects stops the reading, and the first such
// failure is kept for status().

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class CheckpointReader {
public:
    // The checkpoint in text; a failure says why it cannot be read.
    static engine::Result<CheckpointReader> parse(std::string text);

    template <class... Values>
    void operator()(std::string_view name, Values&... values) {
        if (!open(name)) return;
        (get(values), ...);
        close();
    }
    // A line of the count, then what each of as many items reads.
    template <class Container, class Each>
    void each(std::string_view name, Container& items, Each each) {
        std::size_t count = 0;
        (*this)(name, count);
        if (!error_.empty()) return;
        if (count > lines_.size() - next_) {
            failLine("its count is larger than what follows it");
            return;
        }
        items.clear();
        items.resize(count);
        for (auto& item : items) {
            if (!error_.empty()) return;
            each(item);
        }
    }
    // What CheckpointWriter::world wrote, set in the world.
    void world(engine::World& world);

    // Every line read as expected so far; the first one that was not, else.
    [[nodiscard]] engine::Result<> status() const;
    // The same, and nothing left unread.
    [[nodiscard]] engine::Result<> finish() const;

private:
    explicit CheckpointReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    bool open(std::string_view name);
    void close();
    void failLine(const std::string& why);
    [[nodiscard]] std::optional<std::string_view> token();

    void get(int& value);
    void get(long& value);
    void get(unsigned long& value);
    void get(std::uint32_t& value);
    void get(bool& value);
    void get(float& value);
    void get(double& value);
    void get(std::string& value);
    void get(std::vector<float>& values);
    void get(engine::Vec3& value);
    template <class T, std::size_t N>
    void get(std::array<T, N>& values) {
        for (T& v : values)
            get(v);
    }
    template <class T>
    void get(std::optional<T>& value) {
        if (peekAbsent()) {
            value.reset();
            return;
        }
        get(value.emplace());
    }
    bool peekAbsent();
    template <class T>
    void number(T& value);

    std::vector<std::string> lines_;  // those between the header and the checksum
    std::size_t next_ = 0;
    std::vector<std::string_view> tokens_;  // of the line being read, its name first
    std::size_t token_ = 0;
    std::string name_;
    std::string error_;
};

}  // namespace outpost::lab::tuning
