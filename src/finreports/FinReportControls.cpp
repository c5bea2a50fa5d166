#include "finreports/FinReportControls.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

QGroupBox* DateFrame(QWidget* parent, const QString& caption, DTPicker** from, DTPicker** to,
                     const QString& toLabel)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QFormLayout(frame);
    if (from) {
        *from = Named<DTPicker>(frame, QStringLiteral("dtFrom"));
        layout->addRow(QStringLiteral("From :"), *from);
    }
    if (to) {
        *to = Named<DTPicker>(frame, QStringLiteral("dtTo"));
        layout->addRow(toLabel, *to);
    }
    return frame;
}

QGroupBox* OptionAndButtonFrame(QWidget* parent, const QString& frameName, const QString& caption,
                                QRadioButton** option, const QString& optionName,
                                const QString& optionCaption, QPushButton** button,
                                const QString& buttonName, const QString& buttonCaption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(frame);
    *option = Named<QRadioButton>(frame, optionName);
    (*option)->setText(optionCaption);
    *button = Named<QPushButton>(frame, buttonName);
    (*button)->setText(buttonCaption);
    (*button)->setAutoDefault(false);
    layout->addWidget(*option);
    layout->addWidget(*button);
    return frame;
}

QGroupBox* OptionsFrame(QWidget* parent, const QString& caption,
                        std::initializer_list<std::pair<QRadioButton**, const char*>> options,
                        std::initializer_list<const char*> captions)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QHBoxLayout(frame);
    auto text = captions.begin();
    for (const auto& [slot, name] : options) {
        *slot = Named<QRadioButton>(frame, QString::fromLatin1(name));
        (*slot)->setText(QString::fromLatin1(*text++));
        layout->addWidget(*slot);
    }
    return frame;
}

QStringList PickedNames(bool secondSet)
{
    const std::vector<QString>& names = secondSet ? SelectedNames2 : SelectedNames;
    const int count = secondSet ? SelectedCount2 : SelectedCount;
    QStringList picked;
    for (int i = 1; i <= count && i < int(names.size()); ++i)
        picked << names[i];
    return picked;
}

bool PicksSelected(bool secondSet)
{
    return (secondSet ? SelectionMode2 : SelectionMode) == QStringLiteral("Selected");
}

NameCondition PickedNamesCondition(const QString& column)
{
    NameCondition condition;
    const QStringList names = PickedNames();
    QStringList marks;
    for (const QString& name : names) {
        marks << QStringLiteral("?");
        condition.Params << name;
    }
    condition.Sql =
        QStringLiteral("%1 %2 (%3)")
            .arg(column, PicksSelected() ? QStringLiteral("IN") : QStringLiteral("NOT IN"),
                 marks.join(QStringLiteral(", ")));
    return condition;
}
