#pragma once

#include "scripted_random.h"
#include "shell.h"
#include "tform1.h"
#include "trainer_state.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Keeps every request made of the shell, and hands it on to `next` if set.
struct RecordingShell final : shell::Shell {
    void Execute(const shell::Request& request) override
    {
        requests.push_back(request);
        if (next)
            next->Execute(request);
    }
    std::vector<shell::Request> requests;
    shell::Shell* next = nullptr;
};

// One live window over a scripted run, shown on the test platform.
struct FormFixture {
    explicit FormFixture(std::vector<int> draws) : random(std::move(draws))
    {
        form = std::make_unique<TForm1>(state, random, shell);
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was never shown");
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
    void clickMenu(const QString& item) const; // a top-level item of the menu bar
    void type(const char* name, const QString& text) const;

    trainer::TrainerState state;
    trainer::testing::ScriptedRandom random;
    RecordingShell shell;
    std::unique_ptr<TForm1> form;
};

// The first exercise of every scripted test: 3x+5y = 26 and 1x+7y = 30,
// answer x = 2, y = 4, remark "Умный, да?" when right.
inline const std::vector<int> FirstExercise{3, 2, 5, 4, 1, 7, 1};
inline const std::vector<int> SecondExercise{2, 2, 4, 1, 1, 1, 2};
