#include "design_properties.h"

#include <QColor>
#include <QMetaEnum>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

void applyFont(QWidget* widget)
{
    const QVariant pixels = widget->property("fontPixels");
    if (!pixels.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(pixels.toInt());
    widget->setFont(font);
}

// A colour role of the palette named by a dynamic property, as `Button`.
bool takeRole(QPalette& palette, QPalette::ColorRole target, const QVariant& source)
{
    if (!source.isValid())
        return false;
    const int role = QMetaEnum::fromType<QPalette::ColorRole>().keyToValue(source.toByteArray().constData());
    if (role < 0)
        return false;
    palette.setBrush(target, palette.brush(static_cast<QPalette::ColorRole>(role)));
    return true;
}

void applyColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    bool changed = takeRole(palette, QPalette::Base, widget->property("baseRole"));
    changed |= takeRole(palette, QPalette::Window, widget->property("windowRole"));
    if (const QVariant text = widget->property("textColour"); text.isValid()) {
        palette.setColor(QPalette::Text, text.value<QColor>());
        changed = true;
    }
    if (!changed)
        return;
    // A box's scroll bars keep the palette they had.
    QPalette plain = widget->palette();
    plain.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(palette);
    if (auto* box = qobject_cast<QAbstractScrollArea*>(widget)) {
        box->verticalScrollBar()->setPalette(plain);
        box->horizontalScrollBar()->setPalette(plain);
    }
}

void applyText(QWidget* widget)
{
    const QVariant text = widget->property("plainTextWhenShown");
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && text.isValid())
        box->setPlainText(text.toString());
}

} // namespace

void applyDesignProperties(QWidget* widget)
{
    applyFont(widget);
    applyColours(widget);
    applyText(widget);
}

void applyDesignPropertiesBelow(QWidget* root)
{
    applyDesignProperties(root);
    for (QWidget* widget : root->findChildren<QWidget*>())
        applyDesignProperties(widget);
}
