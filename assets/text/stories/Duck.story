left Mayor = MC
right Captain = Duck

[DuckLv1]
Captain: Ahoy! Captain Puddle, terror of the seven seas! What port is this? | 어이! 칠대양의 공포, 퐁당 선장이다! 여긴 무슨 항구인가?
Mayor: Brindlemoor. We haven't any sea, but there's a pond. | 브린들무어예요. 바다는 없지만 연못은 있어요.
Captain: A p-pond? Where? How near? Does it ever come up the path? | 여, 연못? 어디? 얼마나 가깝나? 길까지 넘치진 않겠지?
Captain: Harr. Just taking my bearings. I'll drop anchor over here, on the dry bit. | 으하하. 위치만 확인한 거다. 닻은 이쪽 마른 땅에 내리지.

[DuckLv4]
Captain: ...and there I was, waves high as houses, a kraken on either wing! | ...그때 파도는 집채만 하고, 양 날개엔 대왕문어가 매달렸지!
Mayor: Captain, why are you standing on the bench? | 선장님, 왜 벤치 위에 올라가 계세요?
Captain: Crow's nest. Nothing to do with that puddle. | 망루다. 저 물웅덩이하곤 전혀 상관없다.
? What's your ship called? | 선장님 배는 이름이 뭐예요?
? I'd love to see your ship. | 선장님 배를 구경하고 싶어요.
Captain: The Unsinkable! Twenty years, and never a drop aboard her! | 불침호! 이십 년 동안 물 한 방울 안 들어온 배다!
Mayor: Where is she moored? | 어디에 정박해 있는데요?
Captain: On the mantelpiece. In a bottle. | 벽난로 위에. 병 속에.
Captain: Now fetch a plank, matey. The tide's cut me off from the stores. | 널빤지 좀 가져오게. 밀물 때문에 가게로 못 가겠군.

[DuckLv7]
Captain: Come below decks, Mayor. Behind this hedge. I've a confession. | 촌장, 선실로 오게. 이 덤불 뒤 말이야. 고백할 게 있다.
Captain: I have never been afloat. Not so much as a bath. | 난 물에 떠 본 적이 없다. 욕조에서조차.
? I had wondered. | 그런 것 같긴 했어요.
? But the krakens! | 그럼 대왕문어는요!
Captain: It all came out of books. The day Mother led us down to the river, I had a cold. | 다 책에서 읽은 거다. 어머니가 강에 데려가던 날 난 감기에 걸렸었지.
Captain: Next day the others all knew how. So I said I'd already been. Further. | 다음 날 나만 헤엄을 못 치더군. 그래서 더 먼 델 가 봤다고 했지.
Mayor: And you've been sailing further ever since. | 그 뒤로 항해가 점점 멀어진 거군요.
Captain: Twice round the world. What if I'm the one duck that sinks? | 세계를 두 바퀴 돌았다. 내가 가라앉는 유일한 오리면 어쩌나?
Mayor: The pond comes up to my knees. I'd walk beside you. | 연못은 제 무릎 깊이예요. 제가 옆에서 걸을게요.
Captain: Knees, ye say. Treacherous waters. ...I'll study the charts. | 무릎이라. 험한 바다로군. ...해도를 살펴보겠다.

[DuckLv10]
Captain: Captain's log. Wind, none. Waves, none. Crew, terrified. | 항해 일지. 바람 없음. 파도 없음. 선원은 겁에 질림.
Mayor: First mate reporting. I've rolled up my trousers. | 일등 항해사 대기 중! 바지도 걷었어요.
Captain: Keep a paw under me, and don't let go. One foot. T'other foot. Cold! | 배 밑을 꼭 받치고 놓지 말게. 한 발. 또 한 발. 차갑다!
? Steady as she goes! | 그대로 전진!
? Full speed ahead! | 전속력으로 전진!
Captain: Lily pad off the port bow! Hard over! | 좌현에 연잎 출현! 키를 돌려라!
Mayor: Nicely steered. That's halfway. | 잘 피했어요. 벌써 절반이에요.
Captain: My feet are going round by themselves! Who taught them that? | 발이 저절로 움직인다! 누가 이런 걸 가르쳤지?
Captain: Ye've a fine steady grip, matey. I can hardly feel it. | 자네 손이 참 든든하군. 받친 느낌도 안 날 정도야.
Mayor: I've been clapping since the lily pad. | 연잎 나올 때부터 박수 치고 있었는데요.
Captain: Ye WHAT? Then I'm... I float? I float! | 뭐라고? 그럼 내가... 뜬다고? 뜬다!
Mayor & Captain: Land ho! | 육지다!
Captain: Six yards, shore to shore. The greatest voyage of my life. | 이쪽 끝에서 저쪽 끝까지 오 미터. 내 생애 최고의 항해다.
Mayor: How many krakens will there be when you tell it? | 이 얘기엔 대왕문어가 몇 마리 나올 예정이에요?
Captain: None. One tadpole and one friend. It needs nothing added. | 없다. 올챙이 하나, 친구 하나. 더 보탤 것도 없는 얘기지.
