#pragma once

class QWidget;

// What the form file cannot say in its own terms it keeps as dynamic
// properties of the widgets, put in force here:
//   fontPixels          the font's height in pixels (the format knows only points)
//   fontFamily          the font's family; the widgets under one inherit both
//   baseRole            the palette role whose colour a box's background takes
//   windowRole          the same for a widget's window colour: a box's frame and margin
//   textColour          a box's text colour
//   plainTextWhenShown  a box's text, set when its panel is first shown
// for `root` and every widget under it.
void applyDesignPropertiesBelow(QWidget* root);
