#pragma once

#include "harness.h"
#include "scripted_random.h"

#include <QApplication>
#include <QTest>

#include <vector>

// One live window over a scripted run, shown on the test platform.
struct FormFixture {
    explicit FormFixture(std::vector<int> draws) : random(std::move(draws)), shown(random)
    {
        if (!shown.show())
            qFatal("the window was never shown");
        QApplication::setActiveWindow(form);
    }

    template <typename W = QWidget>
    W* child(const char* name) const
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

    QString text(const char* name) const;
    void click(const char* name) const;
    void clickMenu(const QString& item) const;
    void type(const char* name, const QString& text) const;

    trainer::testing::ScriptedRandom random;
    ShownForm shown;
    TForm1* const form = &shown.form;
    trainer::TrainerState& state = shown.state;
    RecordingShell& shell = shown.shell;
};

// The first exercise of every scripted test: 3x+5y = 26 and 1x+7y = 30,
// answer x = 2, y = 4, remark "Умный, да?" when right.
inline const std::vector<int> FirstExercise{3, 2, 5, 4, 1, 7, 1};
inline const std::vector<int> SecondExercise{2, 2, 4, 1, 1, 1, 2};
