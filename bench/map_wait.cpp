// Waits for a window whose name holds a text to be mapped on the X display, and tells when.
// Usage: map_wait [--timeout seconds] [--stop] <name> <command> [args...]
//        map_wait [--timeout seconds] --pid <pid> <name>
// The first form starts the command and waits for its window; the second waits for a window
// of a process already running (one already on the screen counts). Prints
//   <milliseconds> <processor milliseconds> <pid> <windows mapped>
// the time since the start (or since the call), the processor time the process had used by
// then (all its threads), its pid, and how many top-level windows had been mapped since the
// start counting this one. The process is left running; with --stop it is stopped (SIGSTOP)
// as soon as its window is seen, so that what it has done by then can be read before it does
// more. Fails, printing nothing on standard output, when the process ends first, when no such
// window comes within the time allowed (default 60 s), or when the window does not name the
// process as its own (_NET_WM_PID: a script that starts the program in a process of its own);
// a command it started is then killed, with every process of the group it leads (a script's
// children), and so it is when this program is interrupted or terminated while it waits.
// The command leads a session of its own, not only a group: a group of ours would be orphaned
// as this program exits, and the kernel hangs up a group orphaned with a stopped member, so a
// command left stopped by --stop would die of that before it could be read.
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The command this program started (0 before), for the handler of an interruption: it leads
// a session of its own, so an interrupt typed at the terminal never reaches it or its
// children, and the caller learns its pid only from this program's output.
volatile sig_atomic_t gCommand = 0;
constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void EndCommand() {
  const pid_t pid = gCommand;
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
}

// Ends the command with its group, then this program by the same signal, as it would have
// ended without the handler.
void EndCommandAndDie(int sig) {
  EndCommand();
  signal(sig, SIG_DFL);
  raise(sig);
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

std::string WindowName(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t utf8) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, utf8, 0, 1024), nullptr));
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process that says it owns a window (0 when it does not say).
pid_t WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netPid) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, netPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// A window with the name already on the screen when the wait began (0 when none is).
xcb_window_t ShownAlready(xcb_connection_t* c, xcb_window_t root, const std::string& name, xcb_atom_t netName,
                          xcb_atom_t utf8) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE &&
        WindowName(c, children[i], netName, utf8).find(name) != std::string::npos)
      return children[i];
  }
  return 0;
}

// Processor time of every thread of the process (the scheduler's nanoseconds), in ms.
double ProcessorMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  double ns = 0;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
    double run = 0;
    if (in >> run) ns += run;
  }
  closedir(dir);
  return ns / 1e6;
}

// How a process ended, for the message; only a child of ours can be asked.
std::string Ending(pid_t pid, bool child) {
  int status = 0;
  if (!child || waitpid(pid, &status, 0) != pid) return "ended";
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
  return "ended";
}

int Usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s [--timeout seconds] [--stop] <window name> <command> [args...]\n"
               "       %s [--timeout seconds] --pid <pid> <window name>\n",
               self, self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double timeoutS = 60;
  bool stop = false;
  pid_t pid = 0;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    if (std::strcmp(argv[i], "--stop") == 0) {
      stop = true;
    } else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
      timeoutS = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--pid") == 0 && i + 1 < argc) {
      pid = pid_t(std::atoi(argv[++i]));
    } else {
      return Usage(argv[0]);
    }
  }
  const bool launch = pid == 0;
  if (i >= argc || (launch ? i + 1 >= argc : i + 1 != argc) || timeoutS <= 0) return Usage(argv[0]);
  const std::string name = argv[i];
  char** command = argv + i + 1;
  const char* self = argv[0];

  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                 xcb_disconnect);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "%s: cannot open the X display\n", self);
    return 1;
  }
  // Listening before the process starts (or before looking at the screen) misses no mapping.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t netPid = Atom(c, "_NET_WM_PID");
  xcb_flush(c);

  const auto start = Clock::now();
  if (launch) {
    // No interruption may come between the fork and the moment the handler knows the command.
    sigset_t interruptions, before;
    sigemptyset(&interruptions);
    for (int sig : kInterruptions) sigaddset(&interruptions, sig);
    sigprocmask(SIG_BLOCK, &interruptions, &before);
    pid = fork();
    if (pid < 0) {
      std::perror("fork");
      return 1;
    }
    if (pid == 0) {
      sigprocmask(SIG_SETMASK, &before, nullptr);
      // A session of its own (which makes it the leader of a group of its own too), so that
      // whatever it starts can be ended with it, and nothing this program's exit does to its
      // own group and session reaches it. Only the child can make it: a group set from here
      // first would make the call fail.
      setsid();
      // The caller reads this program's output to its end: the command must not hold it.
      if (FILE* null = std::freopen("/dev/null", "w", stdout); !null) _exit(127);
      execvp(command[0], command);
      std::fprintf(stderr, "%s: cannot run %s: %s\n", self, command[0], std::strerror(errno));
      _exit(127);
    }
    gCommand = pid;
    struct sigaction action {};
    action.sa_handler = EndCommandAndDie;
    sigemptyset(&action.sa_mask);
    for (int sig : kInterruptions) sigaction(sig, &action, nullptr);
    sigprocmask(SIG_SETMASK, &before, nullptr);
  }
  // Ends a command it started and every process of its group (before the child has made its
  // session, the child alone is all there is).
  auto end = [&] {
    if (launch) EndCommand();
  };
  const std::string who = launch ? std::string(command[0]) : "process " + std::to_string(pid);
  const int ended = int(syscall(SYS_pidfd_open, pid, 0));
  if (ended < 0) {
    std::fprintf(stderr, "%s: cannot watch %s: %s\n", self, who.c_str(), std::strerror(errno));
    end();
    return 1;
  }
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "%s: %s %s\n", self, who.c_str(), why.c_str());
    return 1;
  };

  int mapped = 0;
  xcb_window_t found = launch ? 0 : ShownAlready(c, root, name, netName, utf8);
  const auto deadline = start + std::chrono::duration<double>(timeoutS);
  while (!found) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const bool map = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
      const xcb_window_t w = map ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
      std::free(e);
      if (!map) continue;
      ++mapped;
      if (WindowName(c, w, netName, utf8).find(name) != std::string::npos) {
        found = w;
        break;
      }
    }
    if (found) break;
    if (xcb_connection_has_error(c)) {
      end();
      return fail("could not be watched: the connection to the X display was lost");
    }
    pollfd fds[] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {ended, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (launch) {
        end();
        waitpid(pid, nullptr, 0);
      }
      return fail("mapped no window named \"" + name + "\" within " + std::to_string(int(timeoutS)) + " s");
    }
    if (poll(fds, 2, int(left)) < 0 && errno != EINTR) {
      std::perror("poll");
      return 1;
    }
    // A mapping that comes with the end is read before the end is believed.
    if ((fds[1].revents & POLLIN) && !(fds[0].revents & POLLIN)) {
      const std::string ending = Ending(pid, launch);
      end();  // what it started may still run
      return fail(ending + " before a window named \"" + name + "\" was mapped");
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (stop) kill(pid, SIGSTOP);
  // What is read of the process must be of the window's own: not of a script that started it.
  if (const pid_t owner = WindowPid(c, found, netPid); owner != pid) {
    end();
    return fail(owner ? "did not map the window named \"" + name + "\": process " + std::to_string(owner) + " did"
                      : "mapped a window named \"" + name + "\" that names no process as its own");
  }
  const double cpu = ProcessorMs(pid);
  std::printf("%.1f %.1f %d %d\n", ms, cpu, int(pid), mapped);
  return 0;
}
