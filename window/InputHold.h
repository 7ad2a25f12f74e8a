#pragma once
// What keeps a command's controls still while it runs: presses of the buttons and the port
// choice take no action from any source. Mouse and keys are held back by an event filter; a
// screen reader's actions bypass it, so a toggle of the port choice is put back at once, before
// anything is painted, and a press that began during a command is dropped when its click comes.

#include <QObject>
#include <array>
#include <set>
#include <vector>

class QAbstractButton;
class QRadioButton;

namespace rqn {

class InputHold final : public QObject {
 public:
  // `choice` are the two port buttons, `buttons` the command buttons; all must outlive this.
  InputHold(std::array<QRadioButton*, 2> choice, std::vector<QAbstractButton*> buttons,
            QObject* parent);

  // From the start of a command to its end. Begin notes the port choice as it stands.
  void Begin();
  void End();

  // True once for a click whose press came during a command: that click takes no action.
  bool DropsClick(QAbstractButton* button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepPortChoice();
  void NotePress(QAbstractButton* button);

  std::array<QRadioButton*, 2> choice_;
  bool holding_ = false;
  std::array<bool, 2> choiceAtStart_{};
  bool keepingChoice_ = false;
  std::set<QAbstractButton*> pressedDuringCommand_;
};

}  // namespace rqn
