#pragma once
// The test fighter with an owner's side of the assists' handshake: on the first stage
// frame that shows a raised `yecha` its root answers `yewang` = 1, and a raised `lsay`
// with `kqay` = 1, as a fighter movie that works with those assists would.
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace answerfighter {

struct AnswerFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.answer::AnswerFighterRoot")
    AnswerFighterRoot();

private:
    struct Reply {
        const char* signal;
        const char* reply;
        bool seen;
    };
    Reply replies[2] = {{"yecha", "yewang", false}, {"lsay", "kqay", false}};
    rt::Listener answer;
};

struct AnswerFighterMovie : rt::Movie {
    AnswerFighterMovie();
};

}  // namespace answerfighter
