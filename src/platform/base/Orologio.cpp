#include "platform/base/Orologio.h"

namespace corvana {
namespace {
std::optional<QDateTime>& fisso() {
    static std::optional<QDateTime> f;
    return f;
}
}  // namespace
QDateTime Adesso() { return fisso() ? *fisso() : QDateTime::currentDateTime(); }
void ImpostaAdesso(std::optional<QDateTime> f) { fisso() = std::move(f); }
}  // namespace corvana
