/*
 * Runs the controller page on a working copy: setConfig() fills tmpJoyConfig_ from the player's
 * record, the list's events change that copy, and APPLY writes it back. SET ALL starts a learning
 * run, in which GameRender calls learn() and each control pressed is stored for the current entry
 * of MAPPINGS before nextBinding() prompts for the next. Finishing, aborting, losing the
 * controller and destory() all end the run through stopLearning(). init() has to come before
 * setConfig(), because buildList() registers the listeners made there.
 */
#include "mob/views/JoyStickSetUI.h"

#include <string_view>
#include <vector>

#include "interfaces/SetBtnEvent.h"
#include "mob/data/ExtendConfig.h"
#include "mob/utils/JoySticker.h"
#include "rt/BitmapData.h"
#include "rt/ClassSpace.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "rt/Shape.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "utils/URL.h"

namespace qarn {

RT_REGISTER_CLASS(JoyStickSetUI);

// The order is the order of the prompts, as setIndex_ counts through it. The first string must
// match a name in the record's bindings(); for one that does not, learn() stores nothing and goes
// on to the next prompt.
const std::array<JoyStickSetUI::Mapping, 17> JoyStickSetUI::MAPPINGS = {{
    {"up2", "UP roker", "上(摇杆)"},
    {"down2", "DOWN roker", "下(摇杆)"},
    {"left2", "LEFT roker", "左(摇杆)"},
    {"right2", "RIGHT roker", "右(摇杆)"},
    {"up", "UP button", "上(按钮)"},
    {"down", "DOWN button", "下(按钮)"},
    {"left", "LEFT button", "左(按钮)"},
    {"right", "RIGHT button", "右(按钮)"},
    {"attack", "ATTACK", "攻击"},
    {"jump", "JUMP", "跳跃"},
    {"dash", "DASH", "冲刺"},
    {"skill", "SKILL", "技能"},
    {"superSkill", "SUPER SKILL", "大招"},
    {"special", "SPECIAL", "特殊"},
    {"waikai", "BANN KAI", "卍解"},
    {"back", "BACK", "返回键"},
    {"select", "SELECT", "确认键（菜单）"},
}};

namespace {

// Marks the device row's option, so that onOptionChange() can ignore changes of any other.
constexpr const char* DEVICE_KEY = "deviceId";

// The picture embedded with the page: a game controller in the settings' colours.
rt::BitmapDataPtr controllerPicture() {
    constexpr double W = 460, H = 260;
    rt::Shape shape;
    auto& g = shape.graphics;
    g.lineStyle(4, 0xFFFFFF, 0.5);
    g.beginFill(0x202838, 0.6);
    g.drawRoundRect(40, 40, W - 80, H - 100, 120, 120);
    g.drawEllipse(20, 90, 160, 160);
    // Mirrors the left ellipse: 20 to 180 there, 280 to 440 here.
    g.drawEllipse(W - 180, 90, 160, 160);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.7);
    g.drawRect(85, 95, 20, 60);   // the direction cross
    g.drawRect(65, 115, 60, 20);
    g.drawCircle(W - 95, 95, 12);  // the four face buttons
    g.drawCircle(W - 95, 155, 12);
    g.drawCircle(W - 125, 125, 12);
    g.drawCircle(W - 65, 125, 12);
    g.drawCircle(170, 185, 26);  // the two sticks
    g.drawCircle(W - 170, 185, 26);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.4);
    g.drawRoundRect(60, 10, 100, 26, 12, 12);  // the shoulder buttons
    g.drawRoundRect(W - 160, 10, 100, 26, 12, 12);
    g.endFill();
    auto picture = rt::BitmapData::make(W, H, true, 0);
    picture->draw(shape);
    return picture;
}

// Where key-down events arrive.
rt::StagePtr keyStage() {
    auto* runtime = rt::Runtime::current();
    return runtime ? runtime->stage() : nullptr;
}

// The working copy's binding of that field; none for a name the record lacks.
JoyStickSetPtr binding(const JoyStickConfigVO& record, std::string_view field) {
    // The set is handed out as a pointer, through which learn() writes the new id and value.
    for (const auto& b : record.bindings())
        if (b.name == field) return b.set;
    return nullptr;
}

}  // namespace

JoyStickSetUI::JoyStickSetUI() : bp_(rt::make<rt::Bitmap>(controllerPicture())) {
    bp_->x = PICTURE_X;
    bp_->y = PICTURE_BUILT_Y;
    bp_->scaleX = bp_->scaleY = PICTURE_SCALE;
    ui_->addChild(bp_);
}

// Not part of the constructor, where no shared pointer to the page exists yet. The callbacks hold
// the page weakly and do nothing once it is gone.
void JoyStickSetUI::init() {
    std::weak_ptr<JoyStickSetUI> weak = self<JoyStickSetUI>();
    selectListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onSelect(e);
    };
    optionListener_ = [weak](rt::Event& e) {
        if (auto page = weak.lock()) page->onOptionChange(e);
    };
    learner_ = rt::Function::wrap([weak] {
        if (auto page = weak.lock()) page->learn();
    });
    // The keyboard, not the controller being taught, ends a SET ALL: the controller's
    // own back is one of the bindings it learns.
    keyListener_ = [weak](rt::Event& e) {
        auto page = weak.lock();
        auto* key = e.as<rt::KeyboardEvent>();
        if (page && key && (key->keyCode == rt::Keyboard::ESCAPE || key->keyCode == rt::Keyboard::BACKSPACE))
            page->abortLearning();
    };
}

void JoyStickSetUI::setConfig(int player, const JoyStickConfigPtr& vo) {
    player_ = player;
    joyConfig_ = vo;
    tmpJoyConfig_ = rt::make<JoyStickConfigVO>();
    // Copied by way of a plain object, so that edits leave the player's record alone until APPLY.
    // Without a record the page starts from a fresh one.
    if (vo) tmpJoyConfig_->readObj(rt::Value(vo->toObj()));
    // Kept apart from the working copy as well, since SET DEFAULT replaces that copy and must
    // carry the chosen controller over.
    deviceId_ = tmpJoyConfig_->deviceId;
    buildList();
}

void JoyStickSetUI::buildList() {
    if (list_) {
        if (auto holder = list_->parent()) holder->removeChild(list_);
        list_->destory();
    }
    // NONE carries an empty value, which onOptionChange() turns into "no device".
    std::vector<SetBtn::Option> devices{{"NONE", "不使用", rt::Value()}};
    for (const auto& device : JoySticker::getAllDeivces())
        devices.push_back({JoySticker::cutName(device->name(), JoySticker::NAME_LABEL_CHARS),
                           JoySticker::cutName(device->name(), JoySticker::NAME_CAPTION_CHARS),
                           rt::Value(device->id())});
    // In the same form as the options' values, an id or the empty value, so that the list can
    // match the current choice.
    const rt::Value current = tmpJoyConfig_->deviceId ? rt::Value(*tmpJoyConfig_->deviceId) : rt::Value();

    list_ = rt::make<SetBtnGroup>();
    list_->startY = 30;
    list_->setBtnData({{.label = "USE JOY", .cn = "绑定手柄", .options = devices, .optoinKey = DEVICE_KEY,
                        .optionValue = current},
                       {.label = "SET ALL", .cn = "设置全部"},
                       {.label = "SET DEFAULT", .cn = "还原默认按键"},
                       {.label = "BUY JOY", .cn = "购买推荐手柄"},
                       {.label = "APPLY", .cn = "应用"},
                       {.label = "CANCEL", .cn = "取消"}});
    std::weak_ptr<JoyStickSetUI> weak = self<JoyStickSetUI>();
    list_->onBack = [weak] {
        if (auto page = weak.lock()) page->dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::CANCEL_SET));
    };
    list_->addEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->addEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    ui_->addChild(list_);
}

void JoyStickSetUI::onOptionChange(rt::Event& e) {
    auto& change = static_cast<SetBtnEvent&>(e);
    if (change.optionKey != DEVICE_KEY) return;
    deviceId_ = change.optionValue.isString() ? std::optional<std::string>(change.optionValue.toString())
                                              : std::nullopt;
    tmpJoyConfig_->deviceId = deviceId_;
    // Raised for NONE too: choosing no controller is also a choice.
    tmpJoyConfig_->deviceIsSet = true;
}

void JoyStickSetUI::onSelect(rt::Event& e) {
    const std::string& label = static_cast<SetBtnEvent&>(e).selectedLabel;
    if (label == "SET ALL") {
        if (!JoySticker::isActive(tmpJoyConfig_->deviceId)) {
            GameUI::alert("NO JOYSTICK CONNECT", "未检测到可用的手柄");
            return;
        }
        startLearning();
    } else if (label == "SET DEFAULT") {
        // Only the working copy goes back to defaults; the player's record keeps its bindings
        // until APPLY.
        tmpJoyConfig_ = rt::make<JoyStickConfigVO>();
        tmpJoyConfig_->deviceId = deviceId_;
        GameUI::alert("SET JOYSTICK DEFAULT SUCCESS", "已设置为默认按键");
    } else if (label == "BUY JOY") {
        URL::buyJoystick();
    } else if (label == "APPLY") {
        // Written into the existing record instead of replacing the pointer, so whoever shares
        // that record sees the new bindings.
        if (joyConfig_) joyConfig_->readObj(rt::Value(tmpJoyConfig_->toObj()));
        if (player_ == 1) ExtendConfig::I()->updateJoyConfig();
        dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::APPLY_SET));
    } else if (label == "CANCEL") {
        dispatchEvent(std::make_shared<SetBtnEvent>(SetBtnEvent::CANCEL_SET));
    }
}

void JoyStickSetUI::startLearning() {
    // nextBinding() counts up before it reads, so -1 makes the first prompt entry 0.
    setIndex_ = -1;
    // Otherwise the controls being taught would work the list at the same time.
    list_->keyEnable = false;
    startSet_ = false;
    // The state that abortLearning() puts back.
    beforeLearning_ = rt::Value(tmpJoyConfig_->toObj());
    // Starting again during a run goes back to the first prompt without registering the callbacks
    // twice.
    if (!learning_) {
        learning_ = true;
        GameRender::add(learner_, rt::Value(self<JoyStickSetUI>()));
        if (auto stage = keyStage()) stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, keyListener_);
    }
    nextBinding();
}

void JoyStickSetUI::nextBinding() {
    ++setIndex_;
    // Entries 0 to 16 each get a prompt, in one dialog made at first need; index 17 ends the run.
    if (setIndex_ < static_cast<int>(MAPPINGS.size())) {
        if (!dialog_) {
            dialog_ = rt::make<SetBtnDialog>();
            dialog_->ui->x = dialog_->ui->y = 0;
            ui_->addChild(dialog_->ui);
        }
        const Mapping& entry = MAPPINGS[static_cast<size_t>(setIndex_)];
        dialog_->show(entry.name, entry.cn);
        return;
    }
    stopLearning();
    // The last control learnt may also choose in the menus: it must not start SET ALL again.
    list_->enableOnRelease();
}

// Can be called with no run under way. It leaves the list's keys off, because each caller decides
// how they return: after a release, at once, or not at all when the page is being destroyed.
void JoyStickSetUI::stopLearning() {
    if (dialog_) dialog_->hide();
    if (!learning_) return;
    learning_ = false;
    GameRender::remove(learner_, rt::Value(self<JoyStickSetUI>()));
    if (auto stage = keyStage()) stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, keyListener_);
}

void JoyStickSetUI::abortLearning() {
    if (!learning_) return;
    // Undoes the whole run: Escape at the sixth prompt also drops the five bindings already
    // learnt.
    tmpJoyConfig_->readObj(beforeLearning_);
    stopLearning();
    list_->enableOnRelease();
}

void JoyStickSetUI::learn() {
    const auto& device = tmpJoyConfig_->deviceId;
    // The controller went while learning: no key can come any more.
    if (!JoySticker::isActive(device)) {
        // Unlike an abort, this keeps the bindings learnt so far in the working copy. The list's
        // keys return at once, as there is no control left to wait for.
        stopLearning();
        list_->keyEnable = true;
        GameUI::alert("NO JOYSTICK CONNECT", "未检测到可用的手柄");
        return;
    }
    // Controls held when learning began are let go of first.
    if (!startSet_) {
        // The call that finds everything released only sets the flag; capturing starts with the
        // next call.
        startSet_ = !JoySticker::isDownAnyKey(device);
        return;
    }
    auto key = JoySticker::getDownKey(device, true);
    // With nothing pressed the same prompt stays up. The index check guards the array access
    // below.
    if (!key || setIndex_ < 0 || setIndex_ >= static_cast<int>(MAPPINGS.size())) return;
    if (auto field = binding(*tmpJoyConfig_, MAPPINGS[static_cast<size_t>(setIndex_)].field)) {
        field->id = key->id;
        field->value = key->value;
    }
    nextBinding();
}

void JoyStickSetUI::fadIn() {
    // Set on every entry, so the slide starts off the screen wherever the picture was left.
    bp_->y = OFF_SCREEN_Y;
    rt::Tween::to(bp_, SLIDE_SECONDS, {.y = PICTURE_Y});
    ui_->visible = true;
}

void JoyStickSetUI::fadOut() {
    // The settings list takes the menu input again; this page's list must not share it.
    if (list_) list_->keyEnable = false;
    rt::Tween::to(ui_, SLIDE_SECONDS, {.y = OFF_SCREEN_Y});
}

void JoyStickSetUI::destory() {
    // Comes first, while the page can still take its callback and key listener off GameRender and
    // the stage.
    stopLearning();
    // A slide may still be running and would go on moving these objects.
    rt::Tween::killTweensOf(bp_.get());
    rt::Tween::killTweensOf(ui_.get());
    // There is no list when setConfig() was never called.
    if (!list_) return;
    if (auto holder = list_->parent()) holder->removeChild(list_);
    list_->removeEventListener(SetBtnEvent::SELECT, selectListener_);
    list_->removeEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    list_->destory();
}

}  // namespace qarn
