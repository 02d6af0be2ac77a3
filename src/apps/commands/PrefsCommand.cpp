/*
 * Registers the prefs subcommand, whose list, get and set read and change the settings store of a
 * data folder. Each handler resolves the folder, opens the store for that one call and returns an
 * exit status. The two reading commands look for the store file before opening it, while set
 * checks its value first, then makes sure the folder exists, writes, and confirms that the write
 * was saved. Results go to standard output and messages to standard error, so output can be piped
 * on.
 */
#include "apps/commands/PrefsCommand.hpp"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <CLI/CLI.hpp>

#include "apps/cli/ExitCode.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/SettingMap.hpp"
#include "engine/store/SqliteSettingsStore.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::SettingType;

// One instance serves all three subcommands, each filling the fields it uses. The value stays text
// until parseValue has checked it against the type.
struct PrefsOptions {
    std::string dataDir;
    std::string key;
    std::string value;
    std::string type;
};

DataFolder dataFolder(const PrefsOptions& options) {
    std::optional<fs::path> explicitDir;
    // An empty text means --data was not given; resolve then gets no folder and chooses the
    // default.
    if (!options.dataDir.empty()) explicitDir = fs::path(options.dataDir);
    return DataFolder::resolve(explicitDir);
}

void printLine(const std::string& line) {
    // Written by length and not as a C string, so a stored value with a null character in it comes
    // out whole.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// A link to nothing counts: it is a store that cannot be opened, not one never made.
bool storeExists(const DataFolder& folder) {
    // symlink_status looks at the link itself without following it. The error code keeps a failed
    // look from throwing; a file whose status cannot be read then counts as absent.
    std::error_code ec;
    return fs::exists(fs::symlink_status(folder.settingsFile(), ec));
}

// A listed key or value as one field of one row: tab, line ends and the other control
// characters are written as \t, \n, \r or \xHH and a backslash as \\, so no stored text
// can split a row or forge another.
std::string listField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // char may be signed, and then a UTF-8 byte such as 0xC3 would be negative and pass the
        // test for being below 0x20. As an unsigned byte it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // Doubling the backslash keeps the output reversible: a stored tab gives one backslash and
        // a t, while a stored backslash followed by a t gives two backslashes and a t.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // The longest result is four characters and the closing null, as when byte 0x1b
            // becomes \x1b, so eight bytes are enough.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", byte);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

int list(const PrefsOptions& options) {
    DataFolder folder = dataFolder(options);
    // Checked before storeExists, which reports a file it cannot look at as absent; an unreadable
    // folder would then pass for an empty list.
    if (const engine::Result<> usable = folder.usable(); !usable) {
        std::cerr << "prefs list: cannot read the data folder " << folder.path().string() << " (" << usable.error()
                  << ")\n";
        return kExitFailed;
    }
    // A store never made is an empty list and a success, and it is not opened, so listing does not
    // bring one into being.
    if (!storeExists(folder)) return kExitOk;
    engine::Log log(true);
    engine::SqliteSettingsStore store(folder.settingsFile(), log);
    // Without this test a store that could not be read would look like one without settings.
    if (!store.usingFile()) {
        std::cerr << "prefs list: could not read " << store.file().string() << "\n";
        return kExitFailed;
    }
    for (const auto& entry : store.entries()) {
        printLine(listField(entry.key) + "\t" + std::string(engine::settingTypeName(entry.type)) + "\t" +
                  listField(entry.value));
    }
    return kExitOk;
}

int get(const PrefsOptions& options) {
    DataFolder folder = dataFolder(options);
    std::optional<engine::StoredSetting> found;
    if (storeExists(folder)) {
        engine::Log log(true);
        engine::SqliteSettingsStore store(folder.settingsFile(), log);
        for (auto& entry : store.entries()) {
            // The entry is moved out because the store and its entries are gone after this block,
            // while found is still needed below.
            if (entry.key == options.key) found = std::move(entry);
        }
    }
    // A missing store file and a key that is not in it end the same way.
    if (!found) {
        std::cerr << "prefs get: no stored setting \"" << options.key << "\" in " << folder.settingsFile().string()
                  << "\n";
        return kExitFailed;
    }
    // The value is printed as stored, without the escapes of listField, so a script gets the exact
    // text; a value with a line end in it spans two lines.
    printLine(found->value);
    return kExitOk;
}

// The value as the type says, or nullopt with the reason on standard error.
std::optional<engine::SettingValue> parseValue(const PrefsOptions& options) {
    auto type = engine::parseSettingType(options.type);
    if (!type) {
        std::cerr << "prefs set: unknown type \"" << options.type << "\"; use int, float or text\n";
        return std::nullopt;
    }
    switch (*type) {
        case SettingType::Int:
            // The parser returns nothing for text that is no int in range, and control falls
            // through to the message: 2147483648 is one too many and is refused.
            if (auto v = engine::parseSettingInt(options.value)) return engine::SettingValue(*v);
            std::cerr << "prefs set: \"" << options.value
                      << "\" is not an int (a whole number from -2147483648 to 2147483647); nothing was written\n";
            return std::nullopt;
        case SettingType::Float:
            if (auto v = engine::parseSettingFloat(options.value)) return engine::SettingValue(*v);
            std::cerr << "prefs set: \"" << options.value
                      << "\" is not a float (a finite 32-bit number with a decimal point \".\", such as 0.75 or "
                         "1e-3); nothing was written\n";
            return std::nullopt;
        // Any text is valid, even an empty one or one that looks like a number, so this case
        // cannot fail.
        case SettingType::Text:
            return engine::SettingValue(options.value);
    }
    return std::nullopt;
}

int set(const PrefsOptions& options) {
    // The value is parsed before the folder is touched, so a mistyped value or type creates no
    // folder and changes no setting.
    std::optional<engine::SettingValue> value = parseValue(options);
    if (!value) return kExitRefused;

    DataFolder folder = dataFolder(options);
    engine::Log log(true);
    // Only set creates the folder; list and get leave a missing one missing.
    if (!folder.ensureExists(log)) return kExitFailed;
    engine::SqliteSettingsStore store(folder.settingsFile(), log);
    // This covers a file that opened but is read-only. A store that is not using its file at all
    // goes on and is caught by the test after the write.
    if (store.usingFile() && !store.writable()) {
        std::cerr << "prefs set: " << store.file().string() << " can be read but not written; nothing was written\n";
        return kExitFailed;
    }
    SettingType newType = engine::settingTypeOf(*value);
    // The old type has to be read before the write replaces it. A change of type is only
    // announced, not refused, so that a setting stored with the wrong type can be repaired.
    for (const auto& entry : store.entries()) {
        if (entry.key == options.key && entry.type != newType) {
            std::cerr << "prefs set: \"" << options.key << "\" was " << engine::settingTypeName(entry.type)
                      << " and is now " << engine::settingTypeName(newType) << "\n";
        }
    }
    if (const int* i = std::get_if<int>(&*value)) {
        store.setInt(options.key, *i);
    } else if (const float* f = std::get_if<float>(&*value)) {
        store.setFloat(options.key, *f);
    } else {
        // With int and float ruled out above, the value is a string, as parseValue makes only
        // these three.
        store.setString(options.key, std::get<std::string>(*value));
    }
    // The setters' calls report nothing here, so success is judged afterwards: the store must be
    // using its file and must have saved everything.
    if (!store.usingFile() || !store.allSaved()) {
        std::cerr << "prefs set: \"" << options.key << "\" could not be saved to " << store.file().string() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

// Added to each subcommand separately, so that --data can be written after list, get or set; all
// three fill the same field.
void addDataOption(CLI::App& command, PrefsOptions& options) {
    command
        .add_option("--data", options.dataDir,
                    "Data folder holding settings.sqlite3 (default: $OUTPOST_DATA, else "
                    "$XDG_DATA_HOME/outpost, else ~/.local/share/outpost)")
        ->type_name("DIR");
}

}  // namespace

void addPrefsCommand(CLI::App& app, int& exitCode) {
    // Shared with the three handlers, which run after this function has returned; exitCode is held
    // by reference and must outlive the parse.
    auto options = std::make_shared<PrefsOptions>();
    CLI::App* prefs = app.add_subcommand("prefs", "Inspect and repair the stored settings (progress, cash, options)");
    // Exactly one of the subcommands must be given, so a bare prefs is an error of the command
    // line and one run sets exitCode once.
    prefs->require_subcommand(1);

    CLI::App* listCommand =
        prefs->add_subcommand("list",
                              "Print every stored setting as key<TAB>type<TAB>value, sorted; in keys and values a "
                              "tab, newline and carriage return read \\t, \\n and \\r, other control characters "
                              "\\xHH and a backslash \\\\");
    addDataOption(*listCommand, *options);
    listCommand->callback([options, &exitCode] { exitCode = list(*options); });

    CLI::App* getCommand = prefs->add_subcommand("get", "Print the value of one stored setting");
    getCommand->add_option("key", options->key, "Setting key")->type_name("KEY")->required();
    addDataOption(*getCommand, *options);
    getCommand->callback([options, &exitCode] { exitCode = get(*options); });

    CLI::App* setCommand = prefs->add_subcommand("set", "Store one setting; the value must fit its type");
    setCommand->add_option("key", options->key, "Setting key")->type_name("KEY")->required();
    setCommand->add_option("value", options->value, "Value: a 32-bit integer, a float such as 0.75, or any text")
        ->type_name("VALUE")
        ->required();
    setCommand->add_option("--type", options->type, "Value type: int, float or text")->type_name("TYPE")->required();
    addDataOption(*setCommand, *options);
    setCommand->callback([options, &exitCode] { exitCode = set(*options); });
}

}  // namespace outpost::apps
