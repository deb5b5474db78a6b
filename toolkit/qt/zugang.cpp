#include "zugang.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include "fenster.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/scrollbar.h"
#include "toolkit/shape.h"

namespace {

QHash<const QObject*, TWinControl*> controls_der_widgets;
QHash<const TControl*, QAccessible::Id> grafik_ids;

QString als_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* zugang_von(const TControl& control);

// A control drawn by its parent: no widget, its place and its text taken from the control.
class grafik_zugang : public QAccessibleInterface {
 public:
  explicit grafik_zugang(const TGraphicControl& control) : control_(control) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return eltern()->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(eltern());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const TRect& r = control_.BoundsRect();
    return {eltern()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width, r.Height)};
  }

  QString text(QAccessible::Text art) const override {
    return art == QAccessible::Name ? als_qstring(control_.AccessibleName()) : QString();
  }

  QAccessible::State state() const override { return {}; }

 protected:
  QWidget* eltern() const { return qt_widget(control_.Parent()); }

 private:
  const TGraphicControl& control_;
};

// A label's caption as read-only text without selection or cursor.
class beschriftung_zugang final : public grafik_zugang, public QAccessibleTextInterface {
 public:
  explicit beschriftung_zugang(const TLabel& label) : grafik_zugang(label), label_(label) {}

  QAccessible::Role role() const override { return QAccessible::StaticText; }
  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                             : nullptr;
  }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return caption();
    }
    if (art == QAccessible::Name) {
      const QString name = grafik_zugang::text(art);
      return name.isEmpty() ? caption() : name;
    }
    return {};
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
  QString caption() const { return als_qstring(label_.Caption()); }

  const TLabel& label_;
};

class lampen_zugang final : public grafik_zugang {
 public:
  explicit lampen_zugang(const TShape& shape) : grafik_zugang(shape), shape_(shape) {}

  QAccessible::Role role() const override { return QAccessible::CheckBox; }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return eins() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return grafik_zugang::text(art);
  }

  QAccessible::State state() const override {
    QAccessible::State zustand;
    zustand.checkable = true;
    zustand.checked = eins();
    zustand.readOnly = true;
    return zustand;
  }

 private:
  bool eins() const { return shape_.BrushColor() == clRed; }

  const TShape& shape_;
};

// A window whose children are its controls in the order they were made, graphic ones included.
// Group boxes are named by their own title (Qt names a box inside another after the outer one).
class behaelter_zugang final : public QAccessibleWidget {
 public:
  behaelter_zugang(QWidget* widget, const TWinControl& control, QAccessible::Role rolle,
                   QString name)
      : QAccessibleWidget(widget, rolle), control_(control), name_(std::move(name)) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty() && !name_.isNull()) {
      return name_;
    }
    return QAccessibleWidget::text(art);
  }

  int childCount() const override { return static_cast<int>(control_.Controls().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& controls = control_.Controls();
    if (index < 0 || index >= static_cast<int>(controls.size())) {
      return nullptr;
    }
    return zugang_von(*controls[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (child(i) == kind) {
        return i;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* kind = child(i);
      if (kind && kind->rect().contains(x, y)) {
        return kind;
      }
    }
    return nullptr;
  }

 private:
  const TWinControl& control_;
  QString name_;
};

// A radio group's children are its radio buttons, which Qt presents itself.
class gruppen_zugang final : public QAccessibleWidget {
 public:
  gruppen_zugang(QWidget* widget, const TRadioGroup& gruppe)
      : QAccessibleWidget(widget, QAccessible::Grouping), gruppe_(gruppe) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return als_qstring(gruppe_.Caption());
    }
    return QAccessibleWidget::text(art);
  }

 private:
  const TRadioGroup& gruppe_;
};

class leisten_zugang final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  leisten_zugang(QWidget* widget, TScrollBar& leiste)
      : QAccessibleWidget(widget, QAccessible::ScrollBar), leiste_(leiste) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                              : QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override {
    const TScrollBar::zugangs_quelle& quelle = art == QAccessible::Name ? leiste_.ZugangsName()
                                               : art == QAccessible::Description
                                                   ? leiste_.ZugangsBeschreibung()
                                                   : TScrollBar::zugangs_quelle();
    if (quelle) {
      return als_qstring(quelle());
    }
    return art == QAccessible::Value ? QString::number(leiste_.Position())
                                     : QAccessibleWidget::text(art);
  }

  QVariant currentValue() const override { return leiste_.Position(); }
  void setCurrentValue(const QVariant& wert) override { leiste_.SetPosition(wert.toInt()); }
  QVariant maximumValue() const override { return leiste_.Max(); }
  QVariant minimumValue() const override { return leiste_.Min(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  TScrollBar& leiste_;
};

QAccessibleInterface* zugang_von(const TControl& control) {
  if (const auto* fenster = dynamic_cast<const TWinControl*>(&control)) {
    return QAccessible::queryAccessibleInterface(qt_widget(fenster));
  }
  if (const QAccessible::Id id = grafik_ids.value(&control)) {
    return QAccessible::accessibleInterface(id);
  }
  QAccessibleInterface* neu = nullptr;
  if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
    neu = new beschriftung_zugang(*label);
  } else if (const auto* shape = dynamic_cast<const TShape*>(&control)) {
    neu = new lampen_zugang(*shape);
  } else {
    return nullptr;
  }
  grafik_ids.insert(&control, QAccessible::registerAccessibleInterface(neu));
  return neu;
}

QAccessibleInterface* fabrik(const QString& /*klasse*/, QObject* objekt) {
  TWinControl* control = controls_der_widgets.value(objekt);
  auto* widget = qobject_cast<QWidget*>(objekt);
  if (!control || !widget) {
    return nullptr;
  }
  if (auto* form = dynamic_cast<TForm*>(control)) {
    return new behaelter_zugang(widget, *form, QAccessible::Window, QString());
  }
  if (auto* box = dynamic_cast<TGroupBox*>(control)) {
    return new behaelter_zugang(widget, *box, QAccessible::Grouping, als_qstring(box->Caption()));
  }
  if (auto* gruppe = dynamic_cast<TRadioGroup*>(control)) {
    return new gruppen_zugang(widget, *gruppe);
  }
  if (auto* leiste = dynamic_cast<TScrollBar*>(control)) {
    return new leisten_zugang(widget, *leiste);
  }
  return nullptr;
}

}  // namespace

void zugang_einrichten() {
  QAccessible::removeFactory(fabrik);
  QAccessible::installFactory(fabrik);
}

void zugang_verbinden(const QObject* widget, TWinControl* control) {
  controls_der_widgets.insert(widget, control);
}

void zugang_trennen(const QObject* widget) {
  controls_der_widgets.remove(widget);
}

void zugang_vergessen(const TControl& control) {
  if (const QAccessible::Id id = grafik_ids.take(&control)) {
    QAccessible::deleteAccessibleInterface(id);
  }
}

void zugang_text_melden(const TLabel& label, const std::string& vorher) {
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent aenderung(zugang_von(label), 0, als_qstring(vorher),
                                         als_qstring(label.Caption()));
    QAccessible::updateAccessibility(&aenderung);
  }
}

void zugang_markierung_melden(const TShape& shape) {
  if (QAccessible::isActive()) {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent aenderung(zugang_von(shape), checked);
    QAccessible::updateAccessibility(&aenderung);
  }
}
