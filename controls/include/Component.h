#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The root of every object that the control library hands to an event handler as its sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A component has one owner, which frees it. The application owns its forms, a form owns its controls;
// freeing an owner frees what it owns, the newest first, so that children go before their parents.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string Name) { name_ = std::move(Name); }

    std::size_t ComponentCount() const { return owned_.size(); }
    TComponent* Components(std::size_t Index) const { return owned_.at(Index); }
    TComponent* FindComponent(std::string_view Name) const;

    // Frees every owned component now, newest first: before an owner takes down what its components
    // depend on, and when a form's description fails half-way.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> owned_;
};
