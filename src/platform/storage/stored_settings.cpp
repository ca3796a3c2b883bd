#include "platform/storage/stored_settings.h"

#include <array>
#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane::StoredSettings {
namespace {

using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The one form of the table that the game writes; a save holding it in another form is not the game's.
constexpr std::string_view tableForm = "CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

enum class Kind { Absent, File, Other };

struct Found {
    Kind kind = Kind::Absent;
    long long size = 0;  ///< Bytes, of a file.
};

Found look(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return S_ISREG(status.st_mode) ? Found{Kind::File, status.st_size} : Found{Kind::Other};
}

/// Whether the file's own header fits its size. SQLite opens a file cut short and reads the missing pages as empty,
/// which would start a player afresh, or keep their coins and lose their levels, without a word.
bool sizeFitsHeader(const std::string& file, long long size, bool hasLog) {
    const auto bytes = Files::read(file);
    constexpr std::string_view magic("SQLite format 3\0", 16);
    if (!bytes || bytes->size() < 100 || std::string_view(*bytes).substr(0, magic.size()) != magic) return false;
    const auto byte = [&](int at) { return static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at])); };
    const auto word = [&](int at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    const std::uint32_t sizeField = byte(16) << 8 | byte(17);
    const long long pageSize = sizeField == 1 ? 65536 : sizeField;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0) return false;
    // The page count is kept only when the change counter says so. While a log is beside the file, pages may still be
    // on their way from it, and the log's own checks hold.
    const bool countIsValid = word(24) == word(92);
    return hasLog || !countIsValid || size >= pageSize * word(28);
}

class Store {
public:
    ~Store() {
        if (!file.empty()) save();
        database.reset();
        for (int held : {lock, folderLock})
            if (held >= 0) close(held);
    }

    OpenResult open(const std::string& folder) {
        Files::makeFolders(folder);
        if (!takeLock(folder)) {
            return {Opened::InUse, fmt::format("The game is already running with the data folder {}.", folder)};
        }
        const std::string path = folder + "/save.db";
        // A pipe or a device under the save's name would hang the start, or be written into.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (look(path + suffix).kind == Kind::Other) {
                return {Opened::Unwritable, fmt::format("Progress cannot be saved: {}{} is not a file.", path, suffix)};
            }
        }
        if (lock < 0 && folderLock < 0) {
            // Two games could write one save. What the folder holds is still the player's progress.
            readOnly(path);
            return {Opened::Unwritable, fmt::format("Progress cannot be saved: {} cannot be locked.", folder)};
        }
        file = path;
        const int result = connect(true);
        if (result == SQLITE_OK) return {};
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            if (const std::string kept = setAside(); !kept.empty() && connect() == SQLITE_OK) {
                return {
                    Opened::StartedAfresh,
                    fmt::format("The save could not be read, so the game starts afresh. The old file is kept as {}.",
                                kept)};
            }
            // A damaged file that cannot be moved is neither used nor written over.
            file.clear();
            database.reset();
            return {Opened::Unwritable, fmt::format("Progress cannot be saved: {} is damaged.", path)};
        }
        // What a read-only folder holds is still the player's progress.
        readOnly(path);
        return {Opened::Unwritable, fmt::format("Progress cannot be saved to {}: {}.", file, sqlite3_errstr(result))};
    }

    void set(const std::string& key, Value value) {
        const auto [entry, added] = values.try_emplace(key, value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        unsaved.insert(key);
        changed = true;
    }

    bool save() {
        changed = false;
        if (file.empty() || unsaved.empty()) return true;
        int result = database ? SQLITE_OK : connect();
        if (result == SQLITE_OK) result = failing ? SQLITE_FULL : writeUnsaved();
        if ((result == SQLITE_CORRUPT || result == SQLITE_NOTADB) && startAgainFromMemory()) result = writeUnsaved();
        if (result == SQLITE_OK) {
            unsaved.clear();
            ++written;
            if (afterWrite) afterWrite();
            return true;
        }
        Log::error("cannot save {}: {}", file, sqlite3_errstr(result));
        database.reset();
        if (onFailure) onFailure();
        return false;
    }

    void saveChanges() {
        if (changed && !held) save();
    }

    std::map<std::string, Value> values;
    std::function<void()> onFailure, afterWrite;
    int written = 0;
    bool failing = false;
    bool held = false;

private:
    /// Locks a file of its own beside the save, and the folder as well where it can be listed, so that a second game is
    /// kept out of a folder that cannot be listed too.
    bool takeLock(const std::string& folder) {
        const std::string lockFile = folder + "/save.lock";
        if (look(lockFile).kind != Kind::Other) {
            lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (lock < 0) lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        }
        folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int held : {lock, folderLock}) {
            if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) != 0) return false;
        }
        return true;
    }

    void readOnly(const std::string& path) {
        if (openFile("file:" + path + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK &&
            check() == SQLITE_OK) {
            readAll();
        }
        database.reset();
    }

    int run(const char* sql) const { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr); }

    int prepare(const char* sql, Statement& statement) const {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        return result;
    }

    /// The first column of each row.
    int column(const char* sql, std::vector<std::string>& texts) const {
        Statement rows(nullptr, sqlite3_finalize);
        int result = prepare(sql, rows);
        while (result == SQLITE_OK && (result = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(rows.get(), 0);
            texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            result = SQLITE_OK;
        }
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    int openFile(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database.reset(opened);
        return result;
    }

    /// What SQLite's own checks say of the open file, and whether its table is the game's.
    int check() const {
        std::vector<std::string> verdict, form, pages;
        int result = column("PRAGMA quick_check", verdict);
        if (result != SQLITE_OK) return result;
        if (verdict != std::vector<std::string>{"ok"}) {
            Log::info("{} fails its check: {}", file, verdict.empty() ? "" : verdict.front());
            return SQLITE_CORRUPT;
        }
        result = column("SELECT type || ':' || sql FROM sqlite_master WHERE name = 'settings'", form);
        if (result == SQLITE_OK) result = column("PRAGMA page_count", pages);
        if (result != SQLITE_OK) return result;
        const bool isEmpty = pages.empty() || std::stoll(pages.front()) <= 1;
        if (form == std::vector<std::string>{fmt::format("table:{}", tableForm)} || (form.empty() && isEmpty)) {
            return SQLITE_OK;
        }
        Log::info("{} holds no settings table of the game's form", file);
        return SQLITE_CORRUPT;
    }

    /// With `checked`, a save that is not whole gives SQLITE_CORRUPT and is left as it is.
    int connect(bool checked = false) {
        if (const Found save = look(file); checked && save.size > 0) {
            const Found log = look(file + "-wal");
            if (!sizeFitsHeader(file, save.size, log.size > 0)) {
                Log::info("{} is cut short or is not a save", file);
                return SQLITE_CORRUPT;
            }
        }
        int result = openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Closing a damaged file must not fold its log into it or delete that.
        if (result == SQLITE_OK) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (result == SQLITE_OK && checked) result = check();
        if (result == SQLITE_OK) {
            result = run("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        }
        if (result == SQLITE_OK) result = readAll();
        if (result == SQLITE_OK) return sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        database.reset();
        return result;
    }

    /// Values already in memory are newer than the file's.
    int readAll() {
        Statement rows(nullptr, sqlite3_finalize);
        int result = prepare("SELECT key, value FROM settings", rows);
        if (result != SQLITE_OK) return result;
        const auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(rows.get(), column)) : std::string();
        };
        std::map<std::string, Value> stored;
        while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                // Read wide, so that a number past 32 bits saturates instead of wrapping to a small one.
                stored[text(0)] =
                    static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(rows.get(), 1), INT_MIN, INT_MAX));
                break;
            case SQLITE_FLOAT: stored[text(0)] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
            case SQLITE_TEXT: stored[text(0)] = text(1); break;
            }
        }
        if (result != SQLITE_DONE) return result;
        values.merge(stored);
        return SQLITE_OK;
    }

    int writeUnsaved() {
        Statement insert(nullptr, sqlite3_finalize);
        int result = run("BEGIN");
        if (result == SQLITE_OK) result = prepare("REPLACE INTO settings VALUES(?, ?)", insert);
        for (auto key = unsaved.begin(); result == SQLITE_OK && key != unsaved.end(); ++key) {
            const Value& value = values.at(*key);
            sqlite3_bind_text(insert.get(), 1, key->data(), static_cast<int>(key->size()), nullptr);
            if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(insert.get(), 2, *whole);
            if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(insert.get(), 2, *real);
            if (const auto* text = std::get_if<std::string>(&value)) {
                sqlite3_bind_text(insert.get(), 2, text->data(), static_cast<int>(text->size()), nullptr);
            }
            sqlite3_step(insert.get());
            result = sqlite3_reset(insert.get());
        }
        if (result == SQLITE_OK) result = run("COMMIT");
        if (result != SQLITE_OK) run("ROLLBACK");
        return result;
    }

    /// A file found damaged while playing is set aside and everything in memory is written to a new one.
    bool startAgainFromMemory() {
        database.reset();
        const std::string kept = setAside();
        if (kept.empty() || connect() != SQLITE_OK) return false;
        Log::error("the save was damaged and is kept as {}; a new one holds all progress", kept);
        for (const auto& entry : values) unsaved.insert(entry.first);
        return true;
    }

    /// The save's new name, or nothing when it cannot be moved.
    std::string setAside() const {
        std::string kept;
        for (int number = 1; kept.empty() || Files::exists(kept); ++number)
            kept = fmt::format("{}.unreadable-{}", file, number);
        std::error_code error;
        for (const char* suffix : {"-shm", "-wal", ""}) std::filesystem::rename(file + suffix, kept + suffix, error);
        return error ? "" : kept;
    }

    std::string file;  ///< Empty while nothing is written.
    std::set<std::string> unsaved;
    bool changed = false;  ///< Something was set since the last try to save.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
    int lock = -1;        ///< The locked lock file, or the folder where there can be none.
    int folderLock = -1;  ///< The folder too, where it can be opened.
};

template <class T>
T get(const std::string& key, const T& fallback) {
    const auto& values = global<Store>().values;
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}  // namespace

OpenResult open(const std::string& folder) {
    return global<Store>().open(folder);
}

bool has(const std::string& key) {
    return global<Store>().values.contains(key);
}

int getInt(const std::string& key, int fallback) {
    return get(key, fallback);
}

float getFloat(const std::string& key, float fallback) {
    return get(key, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return get(key, fallback);
}

std::string describe(const std::string& key) {
    if (!has(key)) return "null";
    const auto json = std::visit([](const auto& value) { return nlohmann::json(value); }, global<Store>().values[key]);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void setInt(const std::string& key, int value) {
    global<Store>().set(key, value);
}

void setFloat(const std::string& key, float value) {
    global<Store>().set(key, value);
}

void setString(const std::string& key, std::string value) {
    global<Store>().set(key, std::move(value));
}

bool save() {
    return global<Store>().save();
}

void saveChanges() {
    global<Store>().saveChanges();
}

void holdSaves(bool held) {
    Store& store = global<Store>();
    const bool wasHeld = std::exchange(store.held, held);
    if (wasHeld && !held) store.saveChanges();
}

void onFailedSave(std::function<void()> handler) {
    global<Store>().onFailure = std::move(handler);
}

int writes() {
    return global<Store>().written;
}

void afterWrite(std::function<void()> handler) {
    global<Store>().afterWrite = std::move(handler);
}

void failWrites(bool on) {
    global<Store>().failing = on;
}

}  // namespace ironlane::StoredSettings
