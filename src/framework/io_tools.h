#pragma once

#include <optional>
#include <string>

/// Where data files are read from: a copy in the update folder wins over the one in the application package.
namespace ironlane::IOTools {

inline constexpr const char* PlatformFolderName = "android";
inline constexpr const char* abSuffix = ".aa";  ///< Of resource bundles.

/// Works out the folders, and makes the update folder.
void Init();

/// Without `fromPackage` only the update folder is searched.
std::optional<std::string> GetResFileData(const std::string& name, bool fromPackage);
std::optional<std::string> GetPackageFileData(const std::string& name);
bool IsResInUpdateDir(const std::string& name);

/// The URL of the copy that wins.
std::string GetResUrlPath(const std::string& resName);
std::string GetPackageResPath(const std::string& resName);
std::string GetPackageResWWWPath(const std::string& resName);
/// Ends in a slash.
const std::string& GetUpdateBasePath();

}  // namespace ironlane::IOTools
