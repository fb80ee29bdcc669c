"""A local FTP server for the tests: serves ROOT to USER/PASSWORD on 127.0.0.1 and a free
port, which it prints as "PORT <n>" once it listens. With CERTFILE and KEYFILE it offers TLS
(AUTH TLS) with that certificate. While a file ABBRUCH lies in a
folder, fetching a file from that folder makes the server drop every connection at once.
While a file LANGSAM lies in a folder, a file fetched from it comes one byte a second.
While a file HALB lies in a folder, a file stored there keeps only its first half; while
OHNE_SIZE lies there, SIZE is not offered for its files; while STILL lies there, storing a
file there gets no answer; while STILL_NACH_DATEN lies there, a file stored there is taken
whole and then the server says nothing more on that connection. While OHNE_UEBERSCHREIBEN lies
in a folder, a rename onto a file that is there is refused (as by a Windows server). While a file ANGEHALTEN lies in
a folder, the server reads nothing of a file stored there; once what came stays the same for a
moment (its receive buffer is full), it puts a file VOLL there. While a file BELEGT lies in a
folder, a file being stored there cannot be deleted, as on a Windows server, until a second
after its transfer ended; while BELEGT_IMMER lies there, not at all. While a file TRAEGE lies in
ROOT, every command is answered 0.15 s late, as by a far server. While a file SCHRANKE lies in
ROOT, each reply whose code it holds (its text, e.g. 220 for the greeting, 226 for the end of a
file) is kept back until the file is removed; meanwhile a file GEHALTEN lies in ROOT. Every
command received is printed as "CMD <command>"."""
import fcntl
import os
import struct
import sys
import termios

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, user, password = sys.argv[1:4]
tls = len(sys.argv) >= 6
if tls:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler


def marked(file, marker):
    return os.path.exists(os.path.join(os.path.dirname(file), marker))


# Files being stored, which a folder marked BELEGT keeps from deletion.
busy = set()


def release(file):
    busy.discard(file)


def gate_holds(resp):
    try:
        with open(os.path.join(root, "SCHRANKE")) as f:
            code = f.read().strip()
    except OSError:
        return False
    return bool(code) and resp.startswith(code)


class Handler(TLS_FTPHandler if tls else FTPHandler):
    mute_after_data = False
    muted = False
    holding = False

    def respond(self, resp, logfun=None):
        # The end of a stored file is the first reply that a silent server keeps back.
        if self.mute_after_data and resp.startswith("226"):
            self.muted = True
        if self.muted:
            return None
        held = os.path.join(root, "GEHALTEN")
        if self._closed:
            if self.holding:
                self.holding = False
                os.remove(held)
            return None
        if gate_holds(resp):
            if not self.holding:
                self.holding = True
                open(held, "w").close()
            self.ioloop.call_later(0.02, self.respond, resp, logfun)
            return None
        if self.holding:
            self.holding = False
            os.remove(held)
        return super().respond(resp) if logfun is None else super().respond(resp, logfun)

    def pre_process_command(self, line, cmd, arg):
        print("CMD", cmd, flush=True)
        if os.path.exists(os.path.join(root, "TRAEGE")):
            self.ioloop.call_later(0.15, super().pre_process_command, line, cmd, arg)
            return None
        return super().pre_process_command(line, cmd, arg)

    def ftp_RETR(self, file):
        if marked(file, "ABBRUCH"):
            os._exit(3)
        return super().ftp_RETR(file)

    def ftp_STOR(self, file, mode="w"):
        if marked(file, "STILL"):
            return None
        self.mute_after_data = marked(file, "STILL_NACH_DATEN")
        busy.add(file)
        return super().ftp_STOR(file, mode)

    def ftp_DELE(self, path):
        if path in busy and (marked(path, "BELEGT") or marked(path, "BELEGT_IMMER")):
            self.respond("550 The process cannot access the file because it is being used by another process.")
            return None
        return super().ftp_DELE(path)

    def ftp_RNTO(self, path):
        if self._rnfr and marked(path, "OHNE_UEBERSCHREIBEN") and os.path.exists(path):
            self._rnfr = None
            self.respond("550 File exists.")
            return None
        return super().ftp_RNTO(path)

    def ftp_SIZE(self, path):
        if marked(path, "OHNE_SIZE"):
            self.respond("502 Command not implemented.")
            return None
        return super().ftp_SIZE(path)

    def on_file_received(self, file):
        if marked(file, "HALB"):
            with open(file, "r+b") as f:
                f.truncate(os.path.getsize(file) // 2)


# Sends without the throttled class's own bookkeeping (TLS keeps its own send).
plain_send = TLS_DTPHandler.send if tls else DTPHandler.send


class SlowWhenAsked(TLS_DTPHandler if tls else ThrottledDTPHandler):
    def readable(self):
        # A client may secure the data connection before it names the transfer (curl does);
        # the library would take that for a hang-up and close the connection.
        if tls and not self.receive and not self._initialized:
            return self._ssl_accepting or self._ssl_want_read
        return super().readable()

    def handle_read(self):
        f = self.file_obj
        if self.receive and f is not None and os.path.exists(os.path.join(os.path.dirname(f.name), "ANGEHALTEN")):
            self.del_channel()
            self.hold(f, -1)
            return None
        return super().handle_read()

    if not tls:
        # The library binds the event to its own reader.
        handle_read_event = handle_read

    def hold(self, f, before):
        if self._closed:
            return
        folder = os.path.dirname(f.name)
        if not os.path.exists(os.path.join(folder, "ANGEHALTEN")):
            self.add_channel(events=self.ioloop.READ)
            return
        waiting = struct.unpack("i", fcntl.ioctl(self.socket.fileno(), termios.FIONREAD, b"\0\0\0\0"))[0]
        if waiting > 0 and waiting == before:
            open(os.path.join(folder, "VOLL"), "w").close()
        self.ioloop.call_later(0.05, self.hold, f, waiting, _errback=self.handle_error)

    def close(self):
        f = self.file_obj
        if self.receive and f is not None and f.name in busy and not marked(f.name, "BELEGT_IMMER"):
            if marked(f.name, "BELEGT"):
                self.ioloop.call_later(1.0, release, f.name)
            else:
                release(f.name)
        return super().close()

    def send(self, data):
        f = self.file_obj
        if f is not None and os.path.exists(os.path.join(os.path.dirname(f.name), "LANGSAM")):
            sent = plain_send(self, data[:1])
            if hasattr(self, "_throttle_bandwidth"):
                self._throttle_bandwidth(sent, 1)
            return sent
        return plain_send(self, data)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
Handler.authorizer = authorizer
Handler.dtp_handler = SlowWhenAsked
Handler.banner = "test server"
if tls:
    Handler.certfile, Handler.keyfile = sys.argv[4:6]
# A refused login is answered at once (the library waits 3 s by default).
Handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT", server.address[1], flush=True)
server.serve_forever()
