#pragma once

#include <QString>

namespace planeframe {

// Title of the program's own message boxes where a message names none.
QString applicationTitle();

inline constexpr int MessageCount = 114;

// Shows message `code` (1..114) in a box with the OK button; messages 21, 23,
// 87 and 92..113 put `number` into their text. Other codes show nothing.
void ShowMessage(int code, int number = 0);

// Text and title of a message as ShowMessage would show it; false for a code
// outside the table.
bool messageText(int code, int number, QString& text, QString& title);

} // namespace planeframe
