/*
 * Shows the form and reports whether its window became exposed.
 */
#include "harness.h"

#include <QTest>

bool ShownForm::show()
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}
