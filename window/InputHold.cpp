#include "InputHold.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRadioButton>

namespace rqn {

InputHold::InputHold(std::array<QRadioButton*, 2> choice, std::vector<QAbstractButton*> buttons,
                     QObject* parent)
    : QObject(parent), choice_(choice) {
  for (QRadioButton* o : choice_) {
    o->installEventFilter(this);
    connect(o, &QRadioButton::toggled, this, &InputHold::KeepPortChoice);
  }
  for (QAbstractButton* b : buttons) {
    b->installEventFilter(this);
    connect(b, &QAbstractButton::pressed, this, [this, b] { NotePress(b); });
  }
}

void InputHold::Begin() {
  holding_ = true;
  choiceAtStart_ = {choice_[0]->isChecked(), choice_[1]->isChecked()};
}

void InputHold::End() { holding_ = false; }

bool InputHold::DropsClick(QAbstractButton* button) {
  return pressedDuringCommand_.erase(button) > 0;
}

void InputHold::KeepPortChoice() {
  if (!holding_ || keepingChoice_) return;
  const std::array<bool, 2> now{choice_[0]->isChecked(), choice_[1]->isChecked()};
  if (now == choiceAtStart_) return;
  // Put back at once, within the toggle that changed it, so that nothing else is painted.
  keepingChoice_ = true;
  for (QRadioButton* o : choice_) o->setAutoExclusive(false);
  choice_[0]->setChecked(choiceAtStart_[0]);
  choice_[1]->setChecked(choiceAtStart_[1]);
  for (QRadioButton* o : choice_) o->setAutoExclusive(true);
  keepingChoice_ = false;
}

void InputHold::NotePress(QAbstractButton* button) {
  if (!holding_) return;
  // A press that bypassed the event filter (a screen reader's action, which animates the press
  // and clicks a moment later, perhaps after the command has ended): not shown, and its click
  // is dropped.
  pressedDuringCommand_.insert(button);
  button->setDown(false);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (holding_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return true;  // a press during a command takes no action
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rqn
