/*
 * Reports references that are copied, moved or assigned to the current CloneContext, if there is
 * one, and reports their destruction too, so that the context can drop the address before the
 * memory goes.
 */
#include "engine/core/Ref.h"

#include "engine/core/World.h"

namespace engine::detail {

void RefBase::Track() {
    if (auto* ctx = CloneContext::current()) ctx->Note(this);
}

RefBase::RefBase(const RefBase& o) : handle_(o.handle_) { Track(); }
RefBase::RefBase(RefBase&& o) noexcept : handle_(std::move(o.handle_)) { Track(); }
RefBase& RefBase::operator=(const RefBase& o) {
    handle_ = o.handle_;
    Track();
    return *this;
}
RefBase& RefBase::operator=(RefBase&& o) noexcept {
    handle_ = std::move(o.handle_);
    Track();
    return *this;
}
RefBase::~RefBase() {
    if (auto* ctx = CloneContext::current()) ctx->Forget(this);
}

}  // namespace engine::detail
