#pragma once
// A piece of a test run in a child process whose memory may grow by a given amount only
// (the data limit of the host), so that a test can show that something needs no more.
// Under AddressSanitizer, whose shadow memory counts against the limit, it cannot run.

#include <cstddef>
#include <functional>

namespace verox::testing {

// Whether the limit can be set in this build.
bool MemoryLimitWorks();

// The exit status of `body` run in a child with `bytes` more memory than it starts with;
// 126 when it threw (std::bad_alloc, say), 128 + the signal number when a signal ended it.
int WithMemoryLimit(std::size_t bytes, const std::function<int()>& body);

}  // namespace verox::testing
