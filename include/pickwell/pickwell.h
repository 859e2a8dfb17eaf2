/// @file
/// The modern menu layer: UTF-8 text, named colours, items whose actions carry state, pop-up
/// menus and a menu bar with pull-downs, errors that say why a menu cannot open, text on the
/// screen around them, and an event loop with timers and work posted from other threads.
///
/// It declares only names in namespace pickwell and includes none of the classic headers, so
/// it can follow headers that define macros such as TRUE, FALSE, ON, OFF, getch() or clear().
/// A program chooses its host with `<pickwell/install_host.h>` as any other.
#pragma once

#include <pickwell/cell.h>
#include <pickwell/check_box.h>
#include <pickwell/color.h>
#include <pickwell/control.h>
#include <pickwell/dialog.h>
#include <pickwell/event.h>
#include <pickwell/event_loop.h>
#include <pickwell/input_line.h>
#include <pickwell/list_box.h>
#include <pickwell/menu_bar.h>
#include <pickwell/menu_error.h>
#include <pickwell/menu_item.h>
#include <pickwell/popup_menu.h>
#include <pickwell/screen.h>
#include <pickwell/status_line.h>
#include <pickwell/text.h>
