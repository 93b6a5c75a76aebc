#pragma once
// Tab order in reading order. The windows create their controls in the
// order the design listed them, which is seldom the order a reader meets
// them; Tab should walk a window as it reads: row by row from the top, left
// to right in a row, a container's controls where the container stands, and
// a page control's tabs before the controls of its pages.

#include <vector>

class QWidget;

// The widgets Tab can visit in `window`, in reading order (hidden and
// disabled ones included: Qt skips them as it walks).
std::vector<QWidget *> ReadingOrder(QWidget &window);

// Makes Tab and Shift+Tab walk the window's controls in reading order.
void ApplyReadingTabOrder(QWidget &window);
