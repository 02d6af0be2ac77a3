/*
 * Carries a session to text and back, and into a new world. startingFrom takes the opening state,
 * add appends inputs as they come, and text() writes it all as lines closed by a hash of
 * everything before it. parse goes the other way: it checks the first line and the hash, then lets
 * Reader fill a record line by line. For playing back, options() gives what a PlaySession is built
 * from, and restore() then puts the zone and settings into its world. A new item has to be added
 * to both text() and Reader::take, as an unknown one is refused.
 */
#include "apps/play/SessionRecord.hpp"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/scene/World.hpp"
#include "engine/store/AtomicFile.hpp"

namespace outpost::apps {

namespace {

using Controls = SessionRecord::Controls;

constexpr std::array<std::pair<Controls, std::string_view>, 3> kControls{
    {{Controls::Headless, "headless"}, {Controls::Window, "window"}, {Controls::Driver, "driver"}}};
constexpr std::array<std::pair<engine::ViewerBehaviour, std::string_view>, 3> kViewers{
    {{engine::ViewerBehaviour::WatchToEnd, "watch"},
     {engine::ViewerBehaviour::CloseEarly, "skip"},
     {engine::ViewerBehaviour::ClickThrough, "leave"}}};

// A value missing from the table gets the first name, so an enumerator added without a table entry
// would be written as a different one.
template <class T, std::size_t N>
std::string_view nameIn(const std::array<std::pair<T, std::string_view>, N>& names, T value) {
    for (const auto& [known, name] : names)
        if (known == value) return name;
    return names.front().second;
}

template <class T, std::size_t N>
std::optional<T> valueIn(const std::array<std::pair<T, std::string_view>, N>& names, std::string_view name) {
    for (const auto& [known, spelled] : names)
        if (spelled == name) return known;
    return std::nullopt;
}

// Tabs and line ends would end a field or an item, so they are written as \t, \n and \r.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes escaped(): a backslash followed by t becomes a tab again. A lone backslash at the end or
// before another letter is something escaped() never writes, so the text is refused.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// to_chars ignores the locale and gives a float the shortest text that reads back to the same
// value, so 0.1f is written as 0.1 and replays exactly.
template <class T>
std::string numberText(T value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), error == std::errc() ? end : buffer.data());
}

// Refuses leftovers and values too large for T: "12x" fails, and so does 4294967296 for a 32-bit
// seed.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "a\n" split at the line end gives "a" and "". The parts are views into
// text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// FNV-1a over the text, as 16 hexadecimal digits.
std::string checkOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // The cast keeps the check the same where char is signed; without it a byte above 127
        // would be sign-extended and change the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    std::array<char, 17> digits{};
    // At most 16 of the 17 bytes are written, so the last stays zero and ends the string. to_chars
    // drops leading zeros, which are put back: a hash of 0xab becomes fourteen zeros and "ab".
    std::to_chars(digits.data(), digits.data() + 16, hash, 16);
    std::string out(digits.data());
    return std::string(16 - out.size(), '0') + out;
}

// Reads the items of a record's text after its first line, one a line, into a record.
class Reader {
public:
    explicit Reader(SessionRecord& record) : record_(record) {}

    // The line read into the record, or why it is refused.
    engine::Result<> take(std::string_view item, std::string_view rest) {
        if (item == "seed") return read(rest, record_.seed);
        // "start" leaves the level unset, which PlayOptions takes as the start-up scene.
        if (item == "level") return rest == "start" ? engine::Result<>() : read(rest, record_.level.emplace());
        if (item == "controls") return readControls(rest);
        if (item == "bot") return readFlag(rest, record_.bot);
        if (item == "missions") return read(rest, record_.missions);
        if (item == "ads") return readAds(rest);
        if (item == "clock") return readClock(rest);
        if (item == "setting") return readSetting(rest);
        if (item == "input") return readInput(rest);
        if (item == "frames") return read(rest, record_.frames);
        if (item == "zone") return readZone(rest);
        return engine::fail("an item no replay holds: \"" + std::string(item) + "\"");
    }

private:
    template <class T>
    static engine::Result<> read(std::string_view text, T& into) {
        const std::optional<T> value = number<T>(text);
        if (!value) return engine::fail("not a number: \"" + std::string(text) + "\"");
        into = *value;
        return {};
    }
    static engine::Result<> readFlag(std::string_view text, bool& into) {
        if (text != "0" && text != "1") return engine::fail("a flag is 0 or 1");
        into = text == "1";
        return {};
    }
    engine::Result<> readControls(std::string_view text) {
        const auto controls = valueIn(kControls, text);
        if (!controls) return engine::fail("no one at the controls is called \"" + std::string(text) + "\"");
        record_.controls = *controls;
        return {};
    }
    // The fields stand in the order text() writes them: fill, load, video, viewer, closing time,
    // reward amount, reward type.
    engine::Result<> readAds(std::string_view text) {
        const std::vector<std::string_view> parts = split(text, ' ');
        if (parts.size() != 7) return engine::fail("ads has seven fields");
        engine::SimulatedAdSettings& ads = record_.ads;
        const auto viewer = valueIn(kViewers, parts[3]);
        const auto type = unescaped(parts[6]);
        if (!viewer || !type) return engine::fail("the ads' viewer or reward type is unreadable");
        ads.viewer = *viewer;
        ads.rewardType = *type;
        // All five reads run while the list is built; the loop then returns the first error among
        // them.
        for (const auto& error :
             {read(parts[0], ads.fillRate), read(parts[1], ads.loadDelaySeconds), read(parts[2], ads.videoSeconds),
              read(parts[4], ads.closeAfterSeconds), read(parts[5], ads.rewardAmount)})
            if (!error) return error;
        return {};
    }
    engine::Result<> readClock(std::string_view text) {
        long long ticks = 0;
        // Inside this statement the name read already means the new variable, so the function
        // needs its class in front.
        if (engine::Result<> read = Reader::read(text, ticks); !read) return read;
        record_.clockStart = engine::WallClock::Instant(engine::WallClock::Instant::duration(ticks));
        return {};
    }
    engine::Result<> readZone(std::string_view text) {
        long long seconds = 0;
        if (engine::Result<> read = Reader::read(text, seconds); !read) return read;
        record_.zoneOffset = std::chrono::seconds(seconds);
        return {};
    }
    engine::Result<> readSetting(std::string_view text) {
        const std::vector<std::string_view> parts = split(text, '\t');
        // The parts are indexed only when there are exactly three. Tabs inside a key or value were
        // escaped on writing, so a raw tab can only separate fields.
        const auto type = parts.size() == 3 ? engine::parseSettingType(parts[0]) : std::nullopt;
        const auto key = parts.size() == 3 ? unescaped(parts[1]) : std::nullopt;
        const auto value = parts.size() == 3 ? unescaped(parts[2]) : std::nullopt;
        if (!type || !key || !value) return engine::fail("a setting is its type, key and value, tab-separated");
        record_.settings.push_back({*key, *type, *value});
        return {};
    }
    engine::Result<> readInput(std::string_view text) {
        const std::vector<std::string_view> parts = split(text, '\t');
        const auto frame = parts.size() == 3 ? number<long>(parts[0]) : std::nullopt;
        const auto said = parts.size() == 3 ? unescaped(parts[2]) : std::nullopt;
        // The text may be empty but the channel may not. The channel is taken as it stands,
        // without unescaping, just as text() writes it, so a channel name must hold no tab or line
        // end.
        if (!frame || !said || parts[1].empty())
            return engine::fail("an input is its frame, channel and text, tab-separated");
        record_.inputs.push_back({*frame, std::string(parts[1]), *said});
        return {};
    }

    SessionRecord& record_;
};

}  // namespace

SessionRecord SessionRecord::startingFrom(const PlayOptions& options, Controls controls, engine::World& world) {
    SessionRecord record;
    record.seed = options.seed;
    record.level = options.level;
    record.controls = controls;
    record.bot = options.bot;
    record.missions = options.missions;
    record.ads = options.ads;
    // Read from the world and not from the options, so that a session begun at the machine's time
    // is also pinned to a definite instant.
    record.clockStart = world.clock().now();
    record.zoneOffset = world.clock().localOffset(record.clockStart);
    record.settings = world.store().entries();
    // Only the starting count: add() does not move it on, so it has to be set again when the
    // session ends.
    record.frames = world.time().frameCount;
    return record;
}

// The zone and the stored settings have no place in PlayOptions; restore() brings them.
PlayOptions SessionRecord::options(const std::filesystem::path& dataDir) const {
    PlayOptions options;
    options.level = level;
    options.dataDir = dataDir;
    options.seed = seed;
    options.driver = controls == Controls::Driver;
    options.bot = bot;
    options.missions = missions;
    options.ads = ads;
    options.clockStart = clockStart;
    return options;
}

// Settings are only set, never removed, so a key already in the store but not in the record would
// survive. That is why playing back needs a fresh data folder, and why this belongs before the
// level or scene is started.
void SessionRecord::restore(engine::World& world) const {
    world.clock().setLocalOffset(zoneOffset);
    engine::SettingsStore& store = world.store();
    for (const engine::StoredSetting& setting : settings) {
        switch (setting.type) {
            case engine::SettingType::Int:
                // parse() does not check a setting's value against its type, so an unreadable
                // number is met here and becomes 0.
                store.setInt(setting.key, engine::parseSettingInt(setting.value).value_or(0));
                break;
            case engine::SettingType::Float:
                store.setFloat(setting.key, engine::parseSettingFloat(setting.value).value_or(0.0f));
                break;
            case engine::SettingType::Text:
                store.setString(setting.key, setting.value);
                break;
        }
    }
}

void SessionRecord::add(long frame, std::string channel, std::string text) {
    inputs.push_back({frame, std::move(channel), std::move(text)});
}

std::string SessionRecord::text() const {
    std::ostringstream out;
    out << kFirstLine << '\n' << "seed " << seed << '\n';
    out << "level " << (level ? numberText(*level) : "start") << '\n';
    out << "controls " << nameIn(kControls, controls) << '\n' << "bot " << (bot ? 1 : 0) << '\n';
    out << "missions " << missions << '\n';
    // The ads' own seed is left out, because PlaySession derives both networks' seeds from the
    // session's seed.
    out << "ads " << numberText(ads.fillRate) << ' ' << numberText(ads.loadDelaySeconds) << ' '
        << numberText(ads.videoSeconds) << ' ' << nameIn(kViewers, ads.viewer) << ' '
        << numberText(ads.closeAfterSeconds) << ' ' << numberText(ads.rewardAmount) << ' ' << escaped(ads.rewardType)
        << '\n';
    out << "clock " << clockStart.time_since_epoch().count() << '\n' << "zone " << zoneOffset.count() << '\n';
    for (const engine::StoredSetting& s : settings)
        out << "setting " << engine::settingTypeName(s.type) << '\t' << escaped(s.key) << '\t' << escaped(s.value)
            << '\n';
    for (const Input& input : inputs)
        out << "input " << input.frame << '\t' << input.channel << '\t' << escaped(input.text) << '\n';
    out << "frames " << frames << '\n';
    const std::string body = out.str();
    return body + "check " + checkOf(body) + "\n";
}

engine::Result<SessionRecord> SessionRecord::parse(std::string_view text) {
    // The line end is part of the comparison, so a first line of "outpost-replay 10" is not taken
    // for this format.
    if (!text.starts_with(std::string(kFirstLine) + "\n")) return engine::fail("it is no replay of outpost play");
    // Searched from the end, since a setting or an input may itself contain "check ". The whole
    // tail is compared, line end included, so text added after the check is refused too.
    const std::size_t checkAt = text.rfind("check ");
    if (checkAt == std::string_view::npos || text.substr(checkAt) != "check " + checkOf(text.substr(0, checkAt)) + "\n")
        return engine::fail("it is damaged: its check does not match what it holds");
    SessionRecord record;
    Reader reader(record);
    const std::vector<std::string_view> lines = split(text.substr(0, checkAt), '\n');
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // Only the first space separates; later ones belong to the item's content.
        const std::size_t space = lines[i].find(' ');
        const engine::Result<> taken = space == std::string_view::npos
                                           ? engine::fail("an empty item")
                                           : reader.take(lines[i].substr(0, space), lines[i].substr(space + 1));
        if (!taken) return engine::fail("line " + std::to_string(i + 1) + ": " + taken.error());
    }
    return record;
}

engine::Result<> SessionRecord::write(const std::filesystem::path& file) const {
    return engine::AtomicFile::replace(file, text());
}

engine::Result<SessionRecord> SessionRecord::read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they were written, which the check depends on. An empty file
    // gives an empty text, which parse() refuses at the first line.
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::fail("it cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str());
}

}  // namespace outpost::apps
