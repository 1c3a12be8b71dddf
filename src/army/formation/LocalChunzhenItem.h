#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class BuduiItem;
class Chunzhen;

/// One slot of a formation. A tap fills it from the general picker, or empties it. Its name gives its place.
class LocalChunzhenItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::BuduiItem, buduiItem)
    SCENE_REF(engine::Button, btn)
    /// What takes the tap in select mode.
    SCENE_REF(engine::Button, overlay)
    /// The card's position marker. It is made at its first use: most of the scene's many slots never show theirs.
    SCENE_REF(QQmlComponent, markerTemplate)
    /// Whether the formation is in select mode.
    SCRIPT_FIELD(bool, isselecting)
    Q_PROPERTY(int positionX READ positionX)
    Q_PROPERTY(int positionY READ positionY)
    Q_PROPERTY(int position READ position)
    Q_PROPERTY(int jlindex READ jlindex WRITE setJlindex)
    Q_PROPERTY(QVariant bd READ bdForScripts)
    Q_PROPERTY(bool isselect READ isselect WRITE setIsselect)

public:
    /// The row, from 0; -1 when the name tells none.
    int positionX() const;
    /// The column, from 1.
    int positionY() const;
    /// The slot's number, from 1.
    int position() const;

    /// The general who is stored for this slot; 0 for none.
    int jlindex() const;
    void setJlindex(int general);
    /// His record; none when the player does not own him.
    std::optional<Veltor::bd> bd() const;

    /// Whether the overlay is hidden: in select mode, the holder of the role is the one without it.
    bool isselect() const;
    void setIsselect(bool isSelected);

    bool showsMarker() const;

public Q_SLOTS:
    static void handle_jk_buduiItem(engine::Component* jk, engine::Component* selecter);

    void initBDposition(int column);
    void setBDpositionFalse();
    void onBdsChanged();

private:
    void start() override;
    void click();
    void place(int general);
    std::function<bool(const Veltor::bd&)> pickerFilter() const;
    base::Ref<Chunzhen> formation() const;
    QString settingsKey() const;
    QVariant bdForScripts() const;
};

} // namespace HX
