#pragma once

class QObject;
class QWidget;

// A one-line field, on taking the focus, reports its caret and selection to
// assistive tools before the toolkit reports the focus; a screen reader then
// takes the caret report for the focus move and says nothing. For every field
// under `root`, the field's own handling of the focus is held back until the
// toolkit has reported it.
// Returns the event filter that does it, which `root` owns.
QObject* reportFieldFocusFirst(QWidget* root);
