// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's hooks for scripts that drive the real program from outside (tests/app, the screenshots,
// the start-up timings). Each is off unless its environment variable is 1, and then does only this:
//
// VIRAND_REPORT_STATE=1 prints one line on stderr whenever the program's windows or the page seen change:
//   "state cover=shown book=hidden page=Form2 cover-window=ID book-window=0 modal=NAME modal-window=ID
//   popup=NAME popup-window=ID magnifier=hidden" (a window is shown, minimized or hidden; the page is the
//   highest visible page panel, or the book window itself for the main page; a shown window's id in the window
//   system, else 0; the modal dialog and the popup menu open over the windows, "-" for none; whether the
//   magnifier lies over its page). The first paint of any window is reported once as "painted NAME".
//
// VIRAND_INPUT_SCRIPT=1 reads lines "click WINDOW X Y" from standard input and gives the named window (Form1 or
//   Form2) a left-button press and release at that point of its client area, through the same path as a real
//   click, for driving the program where no outside tool can click. A line it cannot read is named on stderr.
//
// Tests inside the process answer the file dialogs through ui/DialogAnswers.h instead.
#pragma once

namespace TestHooks {

// Installs the hooks the environment asks for; they live as long as the application.
void installWhenAsked();

} // namespace TestHooks
