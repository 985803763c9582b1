// Checks that change what a process can do (its limits, its mounts, its signals) run in a
// child process, whose changes end with it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using ChildFail = std::function<void(const std::string&)>;
// Returned by the checks when what they need cannot be made here: the test is skipped.
inline constexpr int kNoChildSetUp = 77;

// Runs the checks in a child; every fault they name comes back, one a line.
inline void RunInChild(const std::function<int(const ChildFail&)>& checks) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        std::string failures;
        const int code = checks([&](const std::string& what) { failures += what + "\n"; });
        (void)!write(report[1], failures.data(), failures.size());
        _exit(code);
    }
    close(report[1]);
    std::string failures;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) failures.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (WEXITSTATUS(status) == kNoChildSetUp) GTEST_SKIP() << "what the test needs cannot be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(failures, "");
}

// Gives the child a tmpfs of `size` mounted at `folder`, in a mount namespace of its own (as
// root; otherwise in a user namespace of its own, mapped to the same user), so that the mount
// ends with the child. False where the system allows neither.
inline bool MountTmpfsInChild(const std::string& folder, const char* size) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        auto put = [](const char* file, const std::string& text) {
            const int fd = open(file, O_WRONLY);
            if (fd >= 0) (void)!write(fd, text.data(), text.size()), close(fd);
        };
        put("/proc/self/setgroups", "deny");
        put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}
