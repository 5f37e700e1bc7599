"""An FTP server on loopback for the tests: ftp_server.py FOLDER USER PASSWORD.

It serves FOLDER/site, writes its port to FOLDER/port and the commands it gets to FOLDER/commands, and ends when its
input does. A file whose name begins with "drop" loses its connection in mid-upload, "halt" ends the server there, and
"stall" is never answered.
"""

import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password = sys.argv[1:]


class DataChannel(DTPHandler):
    def handle_read_event(self):
        name = self.cmd_channel.storing
        if name.startswith("halt"):
            os._exit(0)
        if name.startswith("drop"):
            return self.cmd_channel.close()
        super().handle_read_event()


class Session(FTPHandler):
    authorizer = DummyAuthorizer()
    dtp_handler = DataChannel
    auth_failed_timeout = 0.01
    storing = ""

    def pre_process_command(self, line, command, argument):
        if command in ("CWD", "STOR", "DELE", "MKD", "QUIT"):
            with open(f"{folder}/commands", "a", encoding="utf-8") as log:
                print(line, file=log)
        if command == "STOR":
            self.storing = argument
            if argument.startswith("stall"):
                return
        super().pre_process_command(line, command, argument)


logging.basicConfig(level=logging.CRITICAL)
Session.authorizer.add_user(user, password, f"{folder}/site", perm="elrdmw")
server = FTPServer(("127.0.0.1", 0), Session)
with open(f"{folder}/port.new", "w") as port:
    port.write(str(server.address[1]))
os.rename(f"{folder}/port.new", f"{folder}/port")

threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
os._exit(0)
