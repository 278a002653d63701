// The names that both programs spell: the dictionary's window title, its caption while quick
// translation is on (the setup program's uninstall finds a running dictionary by either), and the
// name of the desktop shortcut that the installation makes and the uninstall removes.
#pragma once

inline constexpr char kAppTitle[] = "Velmoria";
inline constexpr char kAutoTranslateCaption[] = "Velmoria - Γρήγορη Μετάφραση";
inline constexpr char kShortcutName[] = "Velmoria.lnk";
