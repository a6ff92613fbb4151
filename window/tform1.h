/*
 * Declares the window that passes clicks and menu choices to the trainer and the shell, and shows
 * the trainer's answers in its controls.
 */
#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

namespace shell {
class Shell;
}

namespace trainer {
class RandomSource;
struct TrainerState;
} // namespace trainer

namespace Ui {
class TForm1;
}

// The program's one window: the trainer panel, the about panel and the menu.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1(trainer::TrainerState& state, trainer::RandomSource& random, shell::Shell& shell,
           QWidget* parent = nullptr);
    // Defined in the source file, where Ui::TForm1 is complete, as unique_ptr needs to delete it.
    ~TForm1() override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button10Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();

    void ShowEquations(const std::string& equation1, const std::string& equation2);
    void OpenSiteTwice();
    std::uintptr_t Handle();
    void FitOuterSize();

    std::unique_ptr<Ui::TForm1> ui;
    // Held by reference, not owned: all three objects must outlive the window.
    trainer::TrainerState& state_;
    trainer::RandomSource& random_;
    shell::Shell& shell_;
    QSize outerSize_;
    // Set once the frame margins are known, so later moves do not resize the window again.
    bool outerSizeFitted_ = false;
    bool aboutPanelFinished_ = false;
};
