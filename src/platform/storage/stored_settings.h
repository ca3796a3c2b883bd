#pragma once

#include <functional>
#include <string>

/// Typed values by key, kept in the data folder. Reads come from memory; a key that is missing, or holds another type,
/// reads as the fallback. Until `open` is called nothing reaches the disk.
namespace ironlane::StoredSettings {

enum class Opened {
    Fine,
    StartedAfresh,  ///< The save could not be read, or failed its checks. It is kept under another name.
    InUse,          ///< Another process has the folder.
    Unwritable      ///< The game can run, and every save tries again.
};

struct OpenResult {
    Opened outcome = Opened::Fine;
    std::string message;  ///< For the player, unless all is fine.
};

OpenResult open(const std::string& folder);

bool has(const std::string& key);
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});
/// The value as JSON text, whatever its type; "null" when absent.
std::string describe(const std::string& key);

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, std::string value);

/// Writes all changes, or none of them: a failure is logged and they are tried again with the next save.
bool save();
/// Saves when something changed since the last try. The engine calls it at the end of each frame's work, so that all
/// that one frame changes, which is everything one action pays and gives, reaches the disk as one transaction.
void saveChanges();

/// While held, frames save nothing, so that what one action pays and gives over several frames (a roll on the board)
/// reaches the disk together once it is let go, or not at all. Letting go saves what changed.
void holdSaves(bool held);

/// Called after each failed save, so that the player can be told.
void onFailedSave(std::function<void()> handler);
/// Saves written since the folder was opened.
int writes();
/// Called after each save that reached the disk (tests stop the game there).
void afterWrite(std::function<void()> handler);
/// While on, every save fails as on a full disk (tests).
void failWrites(bool on);

}  // namespace ironlane::StoredSettings
