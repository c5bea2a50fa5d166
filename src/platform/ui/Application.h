// The program's QApplication: its event delivery is the last catch of an error that escaped a
// handler (see HandlerErrors.h), so that no error ends the program and loses what the user typed
// in other windows. The program and the tests' harness both run on it.
#pragma once
#include <QApplication>

class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
