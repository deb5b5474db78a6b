#include "zugang.h"

#include <QAccessibleWidget>
#include <QGroupBox>

#include "form.h"
#include "label.h"
#include "scrollbar.h"
#include "shape.h"

namespace {

// A label's caption as read-only text without selection or cursor.
class beschriftung_zugang : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit beschriftung_zugang(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                             : QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return caption();
    }
    if (art == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? caption() : name;
    }
    return QAccessibleWidget::text(art);
  }

  QString text(int anfang, int ende) const override { return caption().mid(anfang, ende - anfang); }
  int characterCount() const override { return static_cast<int>(caption().size()); }
  void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* anfang, int* ende) const override {
    *anfang = 0;
    *ende = characterCount();
    return {};
  }

 private:
  QString caption() const { return static_cast<const TLabel*>(object())->text(); }
};

class lampen_zugang : public QAccessibleWidget {
 public:
  explicit lampen_zugang(TShape* shape) : QAccessibleWidget(shape, QAccessible::CheckBox) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return eins() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QAccessibleWidget::text(art);
  }

  QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.checkable = true;
    zustand.checked = eins();
    zustand.readOnly = true;
    return zustand;
  }

  // A marker shows a bit; it has nothing to press.
  QStringList actionNames() const override { return {}; }

 private:
  bool eins() const { return static_cast<const TShape*>(object())->BrushColor() == clRed; }
};

// Qt names a box inside another box after the outer one's title; ours are named by their own.
class gruppen_zugang : public QAccessibleWidget {
 public:
  explicit gruppen_zugang(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<const QGroupBox*>(object())->title();
    }
    return QAccessibleWidget::text(art);
  }
};

class leisten_zugang : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit leisten_zugang(TScrollBar* leiste) : QAccessibleWidget(leiste, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                              : QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    const QString eigener = leiste()->ZugangsText(art);
    if (!eigener.isNull()) {
      return eigener;
    }
    return art == QAccessible::Value ? QString::number(leiste()->Position())
                                     : QAccessibleWidget::text(art);
  }

  QVariant currentValue() const override { return leiste()->Position(); }
  void setCurrentValue(const QVariant& wert) override { leiste()->SetPosition(wert.toInt()); }
  QVariant maximumValue() const override { return leiste()->maximum(); }
  QVariant minimumValue() const override { return leiste()->minimum(); }
  QVariant minimumStepSize() const override { return leiste()->singleStep(); }

 private:
  TScrollBar* leiste() const { return static_cast<TScrollBar*>(object()); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String("TLabel")) {
    return new beschriftung_zugang(static_cast<TLabel*>(objekt));
  }
  if (klasse == QLatin1String("TShape")) {
    return new lampen_zugang(static_cast<TShape*>(objekt));
  }
  if (klasse == QLatin1String("TScrollBar")) {
    return new leisten_zugang(static_cast<TScrollBar*>(objekt));
  }
  if (klasse == QLatin1String("QGroupBox")) {
    return new gruppen_zugang(static_cast<QGroupBox*>(objekt));
  }
  if (klasse == QLatin1String("TForm")) {
    return new QAccessibleWidget(static_cast<TForm*>(objekt), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void zugang_einrichten() {
  QAccessible::removeFactory(fabrik);
  QAccessible::installFactory(fabrik);
}
