#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

// A group box with one column of radio buttons, exactly one of them chosen. Writing
// ItemIndex raises OnClick before it returns, and only when the index changes; a user's choice
// of another item raises it once, choosing the chosen item raises nothing. Only the chosen
// item is a Tab stop; the arrow keys move the choice, wrapping round at the ends.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

 public:
  explicit TRadioGroup(QWidget* parent = nullptr) : QGroupBox(parent) {}

  QStringList Items() const;
  // Replaces the items; the stored index is chosen again without raising OnClick, so that a
  // form description may set ItemIndex before Items.
  void SetItems(const QStringList& items);

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

  QRadioButton* Knopf(int index) const { return knoepfe_.at(static_cast<std::size_t>(index)); }

 signals:
  void OnClick(QObject* Sender);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void gewaehlt(int index);
  void tabstopp_setzen();
  void anordnen();

  std::vector<QRadioButton*> knoepfe_;
  int item_index_ = -1;
  bool laedt_ = false;
};
