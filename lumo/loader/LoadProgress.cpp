/*
 * Takes the byte counts from a typed progress event, or from the event's dynamic fields, and
 * divides them.
 */
#include "lumo/loader/LoadProgress.h"

#include "rt/ProgressEvent.h"

namespace lumo {

double LoadProgress::fraction(const rt::Event& progress) {
    double loaded = 0;
    double total = 0;
    if (auto* p = dynamic_cast<const rt::ProgressEvent*>(&progress)) {
        loaded = static_cast<double>(p->bytesLoaded);
        total = static_cast<double>(p->bytesTotal);
    } else {
        loaded = progress.get("bytesLoaded").toNumber();
        total = progress.get("bytesTotal").toNumber();
    }
    // 50 of 200 bytes gives 0.25; the test avoids a division by zero.
    return total > 0 ? loaded / total : 0;
}

}  // namespace lumo
