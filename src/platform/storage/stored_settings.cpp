#include "platform/storage/stored_settings.h"

#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane::StoredSettings {
namespace {

using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

class Store {
public:
    ~Store() {
        if (!file.empty()) save();
        database.reset();
        if (lock >= 0) close(lock);
    }

    OpenResult open(const std::string& folder) {
        Files::makeFolders(folder);
        lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            return {Opened::InUse, fmt::format("The game is already running with the data folder {}.", folder)};
        }
        file = folder + "/save.db";
        const int result = connect();
        if (result == SQLITE_OK) return {};
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            if (const std::string kept = setAside(); !kept.empty() && connect() == SQLITE_OK) {
                return {
                    Opened::StartedAfresh,
                    fmt::format("The save could not be read, so the game starts afresh. The old file is kept as {}.",
                                kept)};
            }
        }
        // What a read-only folder holds is still the player's progress.
        if (openFile("file:" + file + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) readAll();
        database.reset();
        return {Opened::Unwritable, fmt::format("Progress cannot be saved to {}: {}.", file, sqlite3_errstr(result))};
    }

    void set(const std::string& key, Value value) {
        const auto [entry, added] = values.try_emplace(key, value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        unsaved.insert(key);
    }

    bool save() {
        if (file.empty() || unsaved.empty()) return true;
        int result = database ? SQLITE_OK : connect();
        if (result == SQLITE_OK) result = writeUnsaved();
        if (result == SQLITE_OK) {
            unsaved.clear();
            return true;
        }
        Log::error("cannot save {}: {}", file, sqlite3_errstr(result));
        database.reset();
        return false;
    }

    std::map<std::string, Value> values;

private:
    int run(const char* sql) const { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr); }

    int prepare(const char* sql, Statement& statement) const {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        return result;
    }

    int openFile(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database.reset(opened);
        return result;
    }

    int connect() {
        int result = openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Closing a damaged file must not fold its log into it or delete that.
        if (result == SQLITE_OK) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
            case SQLITE_INTEGER: stored[text(0)] = sqlite3_column_int(rows.get(), 1); break;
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
        return result == SQLITE_OK ? run("COMMIT") : result;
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
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
    int lock = -1;  ///< The locked folder.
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

}  // namespace ironlane::StoredSettings
