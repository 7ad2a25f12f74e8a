#pragma once
// The room a button's style leaves for its caption: what a caption must fit in.
#include <QAbstractButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace rqn::testsupport {

inline int TextRoom(const QAbstractButton* b) {
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  const bool push = qobject_cast<const QPushButton*>(b) != nullptr;
  if (!push) option.iconSize = b->iconSize();
  return b->style()
      ->subElementRect(push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents,
                       &option, b)
      .width();
}

}  // namespace rqn::testsupport
