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
#include "toolkit/zugangsangaben.h"

namespace {

QHash<const QObject*, TWinControl*> controls_der_widgets;
QHash<const TControl*, QAccessible::Id> grafik_ids;

QString als_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* zugang_von(const TControl& control);

QAccessible::Role qt_rolle(zugangs_angaben::rolle_t rolle) {
  using rolle_t = zugangs_angaben::rolle_t;
  switch (rolle) {
    case rolle_t::fenster:
      return QAccessible::Window;
    case rolle_t::gruppe:
      return QAccessible::Grouping;
    case rolle_t::bildlaufleiste:
      return QAccessible::ScrollBar;
    case rolle_t::knopf:
      return QAccessible::Button;
    case rolle_t::feld:
      return QAccessible::EditableText;
    case rolle_t::text:
      return QAccessible::StaticText;
    case rolle_t::kontrollkaestchen:
      return QAccessible::CheckBox;
    case rolle_t::optionsfeld:
      return QAccessible::RadioButton;
  }
  return QAccessible::Client;
}

// A control drawn by its parent: no widget, its place taken from the control, what it is from
// its description.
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

  QAccessible::Role role() const override { return qt_rolle(angaben().rolle); }

  QString text(QAccessible::Text art) const override {
    return art == QAccessible::Name ? als_qstring(angaben().name) : QString();
  }

  QAccessible::State state() const override {
    const zugangs_angaben a = angaben();
    QAccessible::State zustand;
    zustand.checkable = a.ankreuzbar;
    zustand.checked = a.angekreuzt;
    // Read-only as a state only where there is a state to change: Qt's own labels carry none.
    zustand.readOnly = a.ankreuzbar && a.nur_lesen;
    return zustand;
  }

 protected:
  QWidget* eltern() const { return qt_widget(control_.Parent()); }
  zugangs_angaben angaben() const { return zugang_beschreiben(control_); }

 private:
  const TGraphicControl& control_;
};

// A label's caption as read-only text without selection or cursor.
class beschriftung_zugang final : public grafik_zugang, public QAccessibleTextInterface {
 public:
  explicit beschriftung_zugang(const TLabel& label) : grafik_zugang(label), label_(label) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                             : nullptr;
  }

  QString text(QAccessible::Text art) const override {
    // Qt reads the text interface's content as the label's value, whatever its name.
    return art == QAccessible::Value ? caption() : grafik_zugang::text(art);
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

// A check box's state is also its value on AT-SPI, "1" or "0".
class lampen_zugang final : public grafik_zugang {
 public:
  explicit lampen_zugang(const TShape& shape) : grafik_zugang(shape) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) {
      return angaben().angekreuzt ? QStringLiteral("1") : QStringLiteral("0");
    }
    return grafik_zugang::text(art);
  }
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
      return als_qstring(zugang_beschreiben(gruppe_).name);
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
    const zugangs_angaben a = zugang_beschreiben(leiste_);
    const std::string* eigener = art == QAccessible::Name          ? &a.name
                                 : art == QAccessible::Description ? &a.beschreibung
                                 : art == QAccessible::Value       ? &a.wert
                                                                   : nullptr;
    return eigener && !eigener->empty() ? als_qstring(*eigener) : QAccessibleWidget::text(art);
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
    return new behaelter_zugang(widget, *box, QAccessible::Grouping,
                                als_qstring(zugang_beschreiben(*box).name));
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
