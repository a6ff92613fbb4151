#include "design_properties.h"

#include <algorithm>

#include <QColor>
#include <QFontDatabase>
#include <QHash>
#include <QMetaEnum>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// A design property of the widget, if the form gave it one. Only the names the
// widget has are asked for: a name it lacks is first sought among all the
// properties of its classes, which adds up over every widget of a panel.
QVariant designProperty(const QWidget* widget, const char* name)
{
    return widget->dynamicPropertyNames().contains(name) ? widget->property(name) : QVariant();
}

// The family itself where the machine has it, else the first of its
// substitutes that it has: asking the toolkit for a missing family first would
// make it look up fallbacks for both. Asking the font database is dear, so
// each family is resolved once.
QString installedFamily(const QString& family)
{
    static QHash<QString, QString> installed;
    if (const auto known = installed.constFind(family); known != installed.cend())
        return *known;
    QString resolved = family;
    if (!QFontDatabase::hasFamily(family)) {
        const QStringList substitutes = QFont::substitutes(family);
        const auto found = std::find_if(substitutes.begin(), substitutes.end(), &QFontDatabase::hasFamily);
        if (found != substitutes.end())
            resolved = *found;
    }
    installed.insert(family, resolved);
    return resolved;
}

// The widget whose fontFamily `widget` takes: itself or its nearest ancestor
// with one.
const QWidget* familyDeclarer(const QWidget* widget)
{
    while (widget && !designProperty(widget, "fontFamily").isValid())
        widget = widget->parentWidget();
    return widget;
}

void applyFont(QWidget* widget)
{
    const QVariant pixels = designProperty(widget, "fontPixels");
    if (!pixels.isValid())
        return;
    QFont font = widget->font();
    if (const QWidget* declarer = familyDeclarer(widget))
        font.setFamilies({installedFamily(designProperty(declarer, "fontFamily").toString())});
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
    bool changed = takeRole(palette, QPalette::Base, designProperty(widget, "baseRole"));
    changed |= takeRole(palette, QPalette::Window, designProperty(widget, "windowRole"));
    if (const QVariant text = designProperty(widget, "textColour"); text.isValid()) {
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
    const QVariant text = designProperty(widget, "plainTextWhenShown");
    // Straight into the document: the box's own setPlainText also selects
    // all and resets the character format, which a new box does not need,
    // at nearly ten times the cost.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && text.isValid())
        box->document()->setPlainText(text.toString());
}

} // namespace

void applyDesignPropertiesBelow(QWidget* root)
{
    // Fonts first, inner widgets before their parents, so that a parent's new
    // font is not laid out in boxes about to take their own; texts last, so
    // that each is laid out once, in its own font.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(root);
    for (QWidget* widget : widgets)
        applyFont(widget);
    for (QWidget* widget : widgets) {
        applyColours(widget);
        applyText(widget);
    }
}
