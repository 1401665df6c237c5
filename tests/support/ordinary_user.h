// Runs a check in a child process as an ordinary user, so that rules about permissions can be
// tested also where the tests run as root, for whom every file is writable.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// What became of a check run as an ordinary user.
struct OrdinaryUserRun {
    bool ran = false;    // the child started and ran the check as an ordinary user
    int exit_code = -1;  // the check's result: 0 for a pass
    std::string problem; // why it did not run, when it did not
};

// The user that root's children become: "nobody", which owns no files of its own.
inline bool ordinary_user_ids(uid_t& uid, gid_t& gid) {
    const passwd* entry = ::getpwnam("nobody");
    if (entry == nullptr) {
        return false;
    }
    uid = entry->pw_uid;
    gid = entry->pw_gid;
    return true;
}

// Gives dir to the ordinary user when running as root, so that the child can work in it.
inline bool hand_over(const std::string& dir) {
    uid_t uid = 0;
    gid_t gid = 0;
    if (::geteuid() != 0) {
        return true;
    }
    return ordinary_user_ids(uid, gid) && ::chown(dir.c_str(), uid, gid) == 0;
}

// Makes the calling process (a child about to run a check or exec a program) the user uid in
// group gid alone. Gives false when the system refuses.
inline bool become_user(uid_t uid, gid_t gid) {
    const gid_t groups[] = {gid};
    return ::setgroups(1, groups) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
           ::geteuid() == uid;
}

// Forks, drops to the ordinary user when running as root (an ordinary user stays who it is),
// runs check and ends the child with its result. check must return 0 for a pass; it runs in
// the child only, so it must not touch the test framework.
template <typename Check> OrdinaryUserRun run_as_ordinary_user(Check check) {
    OrdinaryUserRun run;
    uid_t uid = 0;
    gid_t gid = 0;
    if (::geteuid() == 0 && !ordinary_user_ids(uid, gid)) {
        run.problem = "no user called nobody";
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        run.problem = "fork failed";
        return run;
    }
    if (child == 0) {
        if (::geteuid() == 0 && !become_user(uid, gid)) {
            ::_exit(125);
        }
        ::_exit(check());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            run.problem = "waitpid failed";
            return run;
        }
    }
    if (!WIFEXITED(status)) {
        run.problem = "the child ended by signal " + std::to_string(WTERMSIG(status));
        return run;
    }
    if (WEXITSTATUS(status) == 125) {
        run.problem = "the child could not become an ordinary user";
        return run;
    }
    run.ran = true;
    run.exit_code = WEXITSTATUS(status);
    return run;
}

} // namespace test_support
