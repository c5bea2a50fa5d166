// A child widget made with its object name, the name tests and event hookups find it by.
#pragma once

#include <QString>
#include <QWidget>

template <class W> W* Named(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}
