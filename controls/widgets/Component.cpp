/*
 * Keeps a tree of ownership: a component joins its owner's list when made and leaves it when
 * destroyed, and an owner deletes what it still owns, last made first.
 */
#include "Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_ != nullptr) {
        owner_->owned_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->owned_, this);
    }
}

void TComponent::DestroyComponents() {
    // Each component removes itself from the list as it goes.
    while (!owned_.empty()) {
        delete owned_.back();
    }
}

// Looks only at direct possessions, not at what those own; of equal names the first made wins.
TComponent* TComponent::FindComponent(std::string_view Name) const {
    auto found =
        std::find_if(owned_.begin(), owned_.end(), [Name](TComponent* c) { return c->Name() == Name; });
    return found == owned_.end() ? nullptr : *found;
}
