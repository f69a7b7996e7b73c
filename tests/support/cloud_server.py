"""A stand-in for a hosted realtime database and its sign-in service, on loopback, that misbehaves when told to.

As the real ones do, the database takes a deleted account's token until it expires, and the sign-in service says
USER_NOT_FOUND to it.

Usage: cloud_server.py PORT_FILE http|https. A GET of /control/NAME sets off one of the faults in `control`.
Its https certificate is self-signed, so no client should trust it.
"""
import io
import json
import secrets
import ssl
import subprocess
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, unquote, urlsplit

changed = threading.Condition()
tree = {}
logins = {"operator@example.org": "operator"}
passwords = {"operator@example.org": "operator-secret"}
id_tokens, refresh_tokens = {}, {}
faults, losses = [], []
deleted = set()
refusing = {"renewals": False, "writes": False}
streams = {"generation": 0}
calls = []


def stored(value):
    """What such a database keeps: sorted keys, arrays as objects, and nothing null or empty."""
    if isinstance(value, list):
        value = {str(index): each for index, each in enumerate(value)}
    if not isinstance(value, dict):
        return value
    members = ((key, stored(value[key])) for key in sorted(value))
    return {key: each for key, each in members if each is not None} or None


def get(path):
    node = tree
    for step in path:
        node = node.get(step) if isinstance(node, dict) else None
    return stored(node)


def put(path, value):
    node = tree
    for step in path[:-1]:
        if not isinstance(node.get(step), dict):
            node[step] = {}
        node = node[step]
    node[path[-1]] = stored(value)


def may(user, path, write):
    own = path[:2] == ["Users", user] or (path[0] == "HighUser" and path[2:3] == [user])
    return user is not None and (user == "operator" or own or (path[0] == "Official" and not write))


def issue(user):
    id_token, refresh_token = secrets.token_hex(8), "refresh+" + secrets.token_hex(8)
    id_tokens[id_token] = refresh_tokens[refresh_token] = user
    return id_token, refresh_token


class Refusal(Exception):
    pass


def account(action, body):
    """The user that a sign-in call ends with, or None when it is refused. A refusal that says why raises it."""
    current, fresh = id_tokens.get(body.get("idToken")), secrets.token_hex(8)
    if "idToken" in body and current is None:
        raise Refusal("INVALID_ID_TOKEN")
    if current in deleted:
        raise Refusal("USER_NOT_FOUND")
    if action == "signInWithIdp":
        user = logins.setdefault(dict(parse_qsl(body["postBody"]))["id_token"], current or fresh)
        if current not in (None, user):
            raise Refusal("FEDERATED_USER_ID_ALREADY_LINKED")
        return user
    if action == "signInWithPassword":
        return logins[body["email"]] if passwords.get(body["email"]) == body["password"] else None
    if action == "delete":
        for key in [key for key, user in logins.items() if user == current]:
            del logins[key]
        deleted.add(current)
        return current
    if "email" in body:
        if body["email"] in logins:
            return None
        logins[body["email"]], passwords[body["email"]] = fresh, body["password"]
    return fresh


def control(name):
    if name == "calls":
        made = calls.copy()
        calls.clear()
        return made
    if name == "expire":
        id_tokens.clear()
    elif name.startswith("lose"):
        losses.append(name.removeprefix("lose"))
    elif name.startswith(("refuse-", "accept-")):
        refusing[name.split("-")[1]] = name.startswith("refuse-")
    elif name == "cut-streams":
        streams["generation"] += 1
    else:
        faults.append(name)


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def reply(self, code, value, location=None):
        text = value if isinstance(value, bytes) else json.dumps(value).encode()
        self.send_response(code)
        self.send_header("Content-Length", str(len(text)))
        if not isinstance(value, bytes):
            self.send_header("Content-Type", "application/json")
        if location:
            self.send_header("Location", location)
        self.end_headers()
        self.wfile.write(text)

    def refuse(self, fault):
        """As the identity service refuses: its fault in capitals, in an error object."""
        self.reply(400, {"error": {"code": 400, "message": fault, "status": "INVALID_ARGUMENT"}})

    def serve(self):
        url = urlsplit(self.path)
        query = dict(parse_qsl(url.query))
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        with changed:
            if not url.path.startswith("/control/"):
                calls.append(f"{self.command} {url.path}")
            if url.path.startswith("/control/"):
                self.reply(200, control(url.path.removeprefix("/control/")))
            elif self.command != "GET" and (lost := next((x for x in losses if url.path.startswith(x)), None)) is not None:
                losses.remove(lost)
                self.lose(url, query, body)
            elif faults and faults[0] == "quote":
                faults.pop(0)
                self.quote(url, query, body)
            elif faults:
                self.misbehave(faults.pop(0))
            elif url.path.startswith("/v1/"):
                self.identity(url.path, query, body)
            else:
                self.database(unquote(url.path)[1:].removesuffix(".json").split("/"), query, body)
            changed.notify_all()

    do_GET = do_PUT = do_PATCH = do_POST = do_DELETE = serve

    def misbehave(self, fault):
        if fault == "rubbish":
            self.reply(200, b"<html>Please log in to the hotel's network</html>")
        elif fault == "empty":
            self.reply(200, b"")
        elif fault == "busy":
            self.reply(503, {"error": "busy"})
        elif fault == "unstreamed":
            self.reply(200, None)
        elif fault == "stray":
            self.reply(307, None, "http://0.0.0.0:%d%s" % (self.server.server_port, self.path))

    def lose(self, url, query, body):
        """Does what was asked, and loses the answer on the way."""
        sent, self.wfile = self.wfile, io.BytesIO()
        if url.path.startswith("/v1/"):
            self.identity(url.path, query, body)
        else:
            self.database(unquote(url.path)[1:].removesuffix(".json").split("/"), query, body)
        self.wfile = sent

    def quote(self, url, query, body):
        """Refuses, quoting back what proves who asked, as some servers do with a token that they cannot read."""
        if url.path.startswith("/v1/"):
            fields = dict(parse_qsl(body)) if url.path == "/v1/token" else json.loads(body)
            quoted = " ".join(str(fields[name]) for name in ("refresh_token", "idToken", "postBody", "password")
                              if name in fields)
            return self.refuse(f"INVALID_ARGUMENT : cannot read {quoted} with key {query.get('key')}")
        return self.reply(400, {"error": f"Invalid token in path: {query.get('auth')}"})

    def identity(self, path, query, body):
        renewing = path == "/v1/token"
        if query.get("key") != "test-key":
            user = None
        elif renewing and refusing["renewals"]:
            return self.refuse("TOKEN_EXPIRED")
        elif renewing:
            user = refresh_tokens.get(dict(parse_qsl(body))["refresh_token"])
            if user in deleted:
                return self.refuse("USER_NOT_FOUND")
        else:
            try:
                user = account(path.split(":")[1], json.loads(body))
            except Refusal as refusal:
                return self.refuse(str(refusal))
        if user is None:
            return self.refuse("INVALID_REFRESH_TOKEN" if renewing else "INVALID_LOGIN_CREDENTIALS")
        if path.endswith(":delete"):
            return self.reply(200, {})
        names = ("user_id", "id_token", "refresh_token") if renewing else ("localId", "idToken", "refreshToken")
        return self.reply(200, dict(zip(names, (user, *issue(user)))))

    def database(self, path, query, body):
        value = json.loads(body or "null")
        writes = [(path + key.split("/"), each) for key, each in value.items()] if self.command == "PATCH" else [(path, value)]
        user = id_tokens.get(query.get("auth"))
        if user is None:
            return self.reply(401, {"error": "Auth token is expired"})
        refused = refusing["writes"] and self.command != "GET" and user != "operator"
        if refused or not all(may(user, each, self.command != "GET") for each, _ in writes):
            return self.reply(401, {"error": "Permission denied"})
        if self.command != "GET":
            for each in writes:
                put(*each)
            return self.reply(200, value)
        if self.headers.get("Accept") != "text/event-stream":
            return self.reply(200, get(path))
        return self.stream(path, query["auth"]) if "shard" in query else self.reply(307, None, self.path + "&shard=1")

    def event(self, name, data):
        self.wfile.write(f"event: {name}\ndata: {json.dumps(data)}\n\n".encode())

    def stream(self, path, token):
        self.send_response(200)
        self.send_header("Content-Type", "text/event-stream")
        self.end_headers()
        generation, seen = streams["generation"], get(path)
        self.event("put", {"path": "/", "data": seen})
        self.event("keep-alive", None)
        while generation == streams["generation"]:
            if token not in id_tokens:
                return self.event("auth_revoked", "expired")
            now = get(path)
            if now != seen and isinstance(now, dict) and isinstance(seen, dict):
                patch = {key: now.get(key) for key in {*now, *seen} if now.get(key) != seen.get(key)}
                self.event("patch", {"path": "/", "data": patch})
            elif now != seen:
                self.event("put", {"path": "/", "data": now})
            seen = now
            changed.wait()
        return None


def self_signed(folder):
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.handle_error = lambda *_: None
if sys.argv[2] == "https":
    server.socket = self_signed(Path(sys.argv[1]).parent).wrap_socket(server.socket, server_side=True)
Path(sys.argv[1]).write_text(f"{server.server_port}\n")
server.serve_forever()
