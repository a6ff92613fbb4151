#include "tform1.h"

#include "answer_check.h"
#include "design_properties.h"
#include "enter_presses_buttons.h"
#include "exercise.h"
#include "focus_first.h"
#include "shell.h"
#include "site_settings.h"
#include "ui_tform1.h"

#include <QLineEdit>
#include <QWindow>

namespace {

// An empty field is left alone: clearing it would still report a caret move
// to assistive tools, which a screen reader that is behind may take, once the
// field has the focus, for the focus move itself, and then say nothing.
void Clear(QLineEdit* field)
{
    if (!field->text().isEmpty())
        field->clear();
}

void SetAutoSizedText(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

} // namespace

TForm1::TForm1(trainer::TrainerState& state, trainer::RandomSource& random, shell::Shell& shell,
               QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), state_(state), random_(random), shell_(shell)
{
    ui->setupUi(this);
    applyDesignPropertiesBelow(ui->Panel1);
    // Labels fit their text, as they do in the form designer's toolkit.
    for (QLabel* label : ui->Panel1->findChildren<QLabel*>())
        label->adjustSize();
    outerSize_ = size();
    move(property("designedPosition").toPoint());

    letEnterPressButtons(this);
    reportFieldFocusFirst(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(ui->N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui->N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    const trainer::EquationTexts texts = trainer::StartRun(state_, random_);
    ShowEquations(texts.Equation1Text, texts.Equation2Text);
}

void TForm1::Button1Click()
{
    const trainer::CheckResult result = trainer::CheckAnswer(
        state_, ui->Edit1->text().toStdString(), ui->Edit2->text().toStdString());
    if (result.Outcome == trainer::CheckOutcome::Ignored)
        return;
    ui->Memo1->setPlainText(QString::fromStdString(result.FeedbackText));
    SetAutoSizedText(ui->Label3, result.ScoreText);
    // The focus goes on to «Ещё», which a screen reader announces with the
    // verdict: the toolkit has no other way to make it speak.
    ui->Button2->setAccessibleDescription(
        QString::fromStdString(result.FeedbackText + ' ' + result.ScoreText));
    ui->Button2->setEnabled(true);
    ui->Button2->setFocus();
    ui->Button1->setEnabled(false);
}

void TForm1::Button2Click()
{
    // Ready for the next answer: the focus goes to the x field first, before
    // anything there changes and before «Ещё» is disabled, so that it never
    // passes through another button and a screen reader follows it.
    ui->Edit1->setFocus();
    Clear(ui->Edit1);
    Clear(ui->Edit2);
    const trainer::EquationTexts texts = trainer::NewExercise(state_, random_);
    ShowEquations(texts.Equation1Text, texts.Equation2Text);
    ui->Button1->setEnabled(true);
    ui->Button2->setEnabled(false);
}

void TForm1::Button3Click()
{
    OpenSiteTwice();
}

void TForm1::Button10Click()
{
    OpenSiteTwice();
}

// Each panel, when shown, takes the focus to its first control, so that no
// key reaches a control of the hidden one.
void TForm1::N1Click()
{
    ui->Panel4->hide();
    ui->Panel1->show();
    ui->Edit1->setFocus();
}

void TForm1::N2Click()
{
    // The about panel is laid out the first time it is shown, not at start-up.
    if (!aboutPanelFinished_) {
        aboutPanelFinished_ = true;
        applyDesignPropertiesBelow(ui->Panel4);
    }
    ui->Panel1->hide();
    ui->Panel4->show();
    ui->Memo4->setFocus();
}

void TForm1::N3Click()
{
    close();
}

void TForm1::N4Click()
{
    shell_.OpenSiteExplorer(Handle(), settings::SiteAddress);
}

void TForm1::OpenSiteTwice()
{
    shell_.OpenSiteDefault(Handle(), settings::SiteAddress);
    shell_.OpenSiteExplorer(Handle(), settings::SiteAddress);
}

std::uintptr_t TForm1::Handle()
{
    return static_cast<std::uintptr_t>(winId());
}

void TForm1::ShowEquations(const std::string& equation1, const std::string& equation2)
{
    SetAutoSizedText(ui->Label1, equation1);
    SetAutoSizedText(ui->Label5, equation2);
}

// The designed size is the outer size, frame included; the window system
// tells the frame only once the window is on screen.
void TForm1::FitOuterSize()
{
    if (outerSizeFitted_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(outerSize_.shrunkBy(frame));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FitOuterSize();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitOuterSize();
}
