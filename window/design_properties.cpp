#include "design_properties.h"

#include <algorithm>

#include <QColor>
#include <QFontDatabase>
#include <QHash>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The design properties the form gave one widget. Only the names the widget
// has are asked for: a name it lacks is first sought among all the properties
// of its classes, which adds up over every widget of a panel.
class DesignProperties
{
public:
    explicit DesignProperties(const QWidget* widget) : widget_(widget), names_(widget->dynamicPropertyNames()) {}

    bool any() const { return !names_.isEmpty(); }
    QVariant operator[](const char* name) const
    {
        return names_.contains(name) ? widget_->property(name) : QVariant();
    }

private:
    const QWidget* widget_;
    QList<QByteArray> names_;
};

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

// The fontFamily `widget` takes: its own or its nearest ancestor's.
QVariant declaredFamily(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (QVariant family = DesignProperties(widget)["fontFamily"]; family.isValid())
            return family;
    }
    return {};
}

void applyFont(QWidget* widget, const DesignProperties& properties)
{
    const QVariant pixels = properties["fontPixels"];
    if (!pixels.isValid())
        return;
    QFont font = widget->font();
    if (const QVariant family = declaredFamily(widget); family.isValid())
        font.setFamilies({installedFamily(family.toString())});
    font.setPixelSize(pixels.toInt());
    widget->setFont(font);
}

// The colour role a dynamic property names, as `Button`; NoRole without one.
QPalette::ColorRole namedRole(const QVariant& name)
{
    if (!name.isValid())
        return QPalette::NoRole;
    const int role = QMetaEnum::fromType<QPalette::ColorRole>().keyToValue(name.toByteArray().constData());
    return role < 0 ? QPalette::NoRole : static_cast<QPalette::ColorRole>(role);
}

// Fills a widget with a colour role of its palette before it paints, as a
// style sheet's background would. The widget, unlike one that fills itself
// automatically, is not opaque to the toolkit: the widgets around it repaint
// in whole rectangles rather than clipping themselves around it.
class RoleFill : public QObject
{
public:
    RoleFill(QPalette::ColorRole role, QWidget* widget) : QObject(widget), role_(role)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter(widget).fillRect(static_cast<QPaintEvent*>(event)->rect(), widget->palette().brush(role_));
        }
        return false;
    }

private:
    QPalette::ColorRole role_;
};

// A box with a background role of its own fills the whole box with it, behind
// its frame, and its viewport over whatever the style draws inside the frame;
// its palette, shared with its scroll bars, stays as it is.
void fillBox(QWidget* widget, QPalette::ColorRole role)
{
    auto* box = qobject_cast<QAbstractScrollArea*>(widget);
    if (!box || role == QPalette::NoRole)
        return;
    box->viewport()->setAutoFillBackground(false);
    new RoleFill(role, box);
    new RoleFill(role, box->viewport());
}

void applyColours(QWidget* widget, const DesignProperties& properties)
{
    fillBox(widget, namedRole(properties["baseRole"]));
    QPalette palette = widget->palette();
    bool changed = false;
    if (const QPalette::ColorRole window = namedRole(properties["windowRole"]); window != QPalette::NoRole) {
        palette.setBrush(QPalette::Window, palette.brush(window));
        changed = true;
    }
    if (const QVariant text = properties["textColour"]; text.isValid()) {
        palette.setColor(QPalette::Text, text.value<QColor>());
        changed = true;
    }
    if (!changed)
        return;
    // A box's scroll bars keep the palette they had; set first, the box's
    // own palette passes them by.
    if (auto* box = qobject_cast<QAbstractScrollArea*>(widget)) {
        QPalette plain = widget->palette();
        plain.setResolveMask(~QPalette::ResolveMask(0));
        box->verticalScrollBar()->setPalette(plain);
        box->horizontalScrollBar()->setPalette(plain);
    }
    widget->setPalette(palette);
}

// A new box's text, straight into its document: the box's own setPlainText
// also selects all and resets the character format, and the document's own
// first clears what a new document does not hold. As there, the text is not
// something to undo.
void fillNewDocument(QTextDocument* document, const QString& text)
{
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
}

void applyText(QWidget* widget, const DesignProperties& properties)
{
    const QVariant text = properties["plainTextWhenShown"];
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && text.isValid())
        fillNewDocument(box->document(), text.toString());
}

} // namespace

void applyDesignPropertiesBelow(QWidget* root)
{
    // Only the widgets the form gave design properties; fonts first, inner
    // widgets before their parents, so that a parent's new font is not laid
    // out in boxes about to take their own; texts last, so that each is laid
    // out once, in its own font.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(root);
    QList<std::pair<QWidget*, DesignProperties>> declared;
    for (QWidget* widget : widgets) {
        if (DesignProperties properties(widget); properties.any())
            declared.append({widget, properties});
    }
    for (const auto& [widget, properties] : declared)
        applyFont(widget, properties);
    for (const auto& [widget, properties] : declared) {
        applyColours(widget, properties);
        applyText(widget, properties);
    }
}
