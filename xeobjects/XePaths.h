#pragma once
// Where the suite keeps its shared files on this system.

#include <QString>

namespace XePaths {

inline constexpr const char *kIniFileName = "arvendo60.ini";
inline constexpr const char *kLogFileName = "XeError.log";

// The folder holding the running program.
QString programFolder();
// The settings file: $ARVENDO_INI, else $XDG_CONFIG_HOME/arvendo60.ini.
QString settingsFile();
// The settings file a program names: "arvendo60.ini" (any case) is
// settingsFile(), another bare name lies beside it, a path is used as is.
QString settingsFileNamed(const QString &name);
// The suite's data folder beside the programs: <bin>/../share/arvendo.
QString defaultInstallPath();
// $ARVENDO_LOG_DIR, else the program folder when writable, else
// $XDG_STATE_HOME/arvendo.
QString logFolder();

} // namespace XePaths
