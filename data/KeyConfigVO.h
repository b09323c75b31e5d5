#pragma once
// One key-binding set: id 0 the menus, 1 player 1, 2 player 2; ten key codes of the
// platform's keyboard numbering and the codes that count as "select" in the menus.
#include <memory>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class KeyConfigVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::KeyConfigVO")

    explicit KeyConfigVO(int setId = 0) : id(setId) {}

    int id;
    unsigned up = 0;
    unsigned down = 0;
    unsigned left = 0;
    unsigned right = 0;
    unsigned attack = 0;
    unsigned jump = 0;
    unsigned dash = 0;
    unsigned skill = 0;
    unsigned superKill = 0;
    unsigned beckons = 0;
    std::vector<unsigned> selects;

    // Fills the ten codes; an empty `selects` becomes the attack key alone.
    void setKeys(unsigned up, unsigned down, unsigned left, unsigned right, unsigned attack, unsigned jump,
                 unsigned dash, unsigned skill, unsigned superKill, unsigned beckons);
    // Every field but id.
    rt::ObjectPtr toSaveObj();
    // The largest key code a keyboard reports.
    static constexpr double kMaxKeyCode = 65535;
    // Copies the present members: codes as unsigned numbers, `selects` when it is a list;
    // a code outside 0..65535 (or no number) keeps the bound key, with a trace.
    void readSaveObj(const rt::Value& o);
    std::shared_ptr<KeyConfigVO> clone();

    std::vector<lumo::RecordField> recordFields() override;
};

using KeyConfigPtr = std::shared_ptr<KeyConfigVO>;

}  // namespace qarn
