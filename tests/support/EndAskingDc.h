#pragma once
// A RecordingDc that asks for the end of the program, as a termination signal or the close box
// does, once a text holding `trigger` is drawn (an empty trigger: at once), so a test sees where a
// long command stops. The request is withdrawn when the object goes.
#include "platform/dc/RecordingDc.h"
#include "platform/ui/seam/Ui.h"

#include <string>
#include <utility>

namespace testsupport {

class EndAskingDc : public vd::RecordingDc {
public:
    explicit EndAskingDc(std::string trigger, const Options& options = {})
        : vd::RecordingDc(options), trigger_(std::move(trigger))
    {
        if (trigger_.empty())
            vd::ui::setEndRequested(true);
    }
    ~EndAskingDc() override { vd::ui::setEndRequested(false); }

protected:
    bool execute(const vd::DrawOp& op) override
    {
        const bool done = vd::RecordingDc::execute(op);
        if (!trigger_.empty() && op.kind == vd::DrawOp::TextOut && op.text.find(trigger_) != std::string::npos)
            vd::ui::setEndRequested(true);
        return done;
    }

private:
    std::string trigger_;
};

} // namespace testsupport
