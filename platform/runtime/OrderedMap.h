#pragma once
// A dictionary that enumerates its entries in the order they were added. Lookups go through a hash
// index; removal keeps the order of the remaining entries.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace detail {
struct TransparentStringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class K>
struct OrderedMapIndex {
  using type = std::unordered_map<K, std::size_t>;
};
template <>
struct OrderedMapIndex<std::string> {
  using type = std::unordered_map<std::string, std::size_t, TransparentStringHash, std::equal_to<>>;
};
}  // namespace detail

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (auto& item : items) Add(item.first, item.second);
  }
  virtual ~OrderedMap() = default;
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap&) = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  void clear() noexcept {
    entries_.clear();
    index_.clear();
  }

  iterator begin() noexcept { return entries_.begin(); }
  iterator end() noexcept { return entries_.end(); }
  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }

  template <class Key>
  iterator find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  template <class Key>
  const_iterator find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  template <class Key>
  bool contains(const Key& key) const {
    return index_.find(key) != index_.end();
  }
  template <class Key>
  V* TryGet(const Key& key) {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  template <class Key>
  const V* TryGet(const Key& key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  template <class Key>
  V& at(const Key& key) {
    auto it = find(key);
    if (it == end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
    return it->second;
  }
  template <class Key>
  const V& at(const Key& key) const {
    auto it = find(key);
    if (it == end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
    return it->second;
  }

  // Inserts when missing; answers whether it inserted.
  template <class... Args>
  std::pair<iterator, bool> emplace(K key, Args&&... args) {
    auto it = index_.find(key);
    if (it != index_.end()) return {entries_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    return {entries_.end() - 1, true};
  }
  std::pair<iterator, bool> insert(value_type item) {
    return emplace(std::move(item.first), std::move(item.second));
  }
  // Adds a new key; an existing one fails with DuplicateKeyException.
  V& Add(K key, V value) {
    auto [it, added] = emplace(key, std::move(value));
    if (!added) throw DuplicateKeyException(KeyText(key));
    return it->second;
  }
  V& operator[](const K& key) { return emplace(key).first->second; }

  template <class Key>
  bool erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>)
      return std::string(key);
    else if constexpr (std::is_arithmetic_v<K>)
      return std::to_string(key);
    else
      return {};
  }

  std::vector<value_type> entries_;
  typename detail::OrderedMapIndex<K>::type index_;
};

}  // namespace Engine
