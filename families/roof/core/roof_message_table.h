#pragma once

#include <QString>

namespace roof {

// One message of the numbered table: text, icon and title (empty: the
// program's own title).
struct TableMessage {
    QString text;
    int style = 0;
    QString title;
};

// The message of code 1 to 89, number filled in for codes 21, 23 and 87;
// false for a code outside the table.
bool tableMessage(int code, int number, TableMessage& out);

// Shows the message of code with an OK button; a code outside the table
// shows nothing.
void ShowMessage(int code, int number = 0);

} // namespace roof
